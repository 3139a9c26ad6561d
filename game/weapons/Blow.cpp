/*
 * Lands hits from collision and trigger contacts alike through one gate, TakeHit, which shares a
 * single countdown between them.
 */
#include "game/weapons/Blow.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "game/combat/CommonClass.h"
#include "game/weapons/MeleeHits.h"

namespace game {

void Blow::start() {
  hitTimer_ = rate;  // no hit in the first interval
  targetTag_ = CommonClass::GetTargetTag(gameObject().layer());
}

void Blow::update() {
  // The countdown stops just below zero, the only state in which TakeHit agrees. Even with a rate
  // of 0, a hit needs another update before the next one.
  if (hitTimer_ >= 0) hitTimer_ -= engine().time().deltaTime();
}

void Blow::onCollisionStay(const eng::Collision& collision) {
  if (!collision.gameObject || !TakeHit(*collision.gameObject)) return;
  CommonClass::ApplyDamage(damage, force, gameObject().position(), collision);
  Announce(*this);
}

void Blow::onTriggerStay(eng::Collider& other) {
  if (!TakeHit(other.gameObject())) return;
  CommonClass::ApplyDamage(damage, force, gameObject().position(), other);
  Announce(*this);
}

bool Blow::TakeHit(const eng::GameObject& other) {
  // A contact with the wrong tag leaves the timer alone, so it cannot use up the interval.
  if (hitTimer_ >= 0 || !other.compareTag(targetTag_)) return false;
  hitTimer_ = rate;
  return true;
}

}  // namespace game
