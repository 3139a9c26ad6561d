/*
 * Hurts touching targets on one shared countdown, which update runs down and a landed touch
 * restarts.
 */
#include "game/weapons/DamageByTouch.h"

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"

namespace game {

void DamageByTouch::start() { targetTag_ = CommonClass::GetTargetTag(gameObject().layer()); }

void DamageByTouch::update() {
  if (timeLeft_ >= 0) timeLeft_ -= engine().time().deltaTime();
}

void DamageByTouch::onTriggerStay(eng::Collider& other) {
  // Zero still blocks, so even the first touch needs an update that takes timeLeft_ below it.
  if (timeLeft_ >= 0 || targetTag_.empty() || !other.gameObject().compareTag(targetTag_)) return;
  timeLeft_ = interval;
  CommonClass::ApplyDamage(damage, 0, gameObject().position(), other);
}

}  // namespace game
