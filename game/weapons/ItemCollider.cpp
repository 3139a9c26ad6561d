/*
 * Starts the pickup's blinking, advances it each frame, and passes touches on to the parent
 * pickup.
 */
#include "game/weapons/ItemCollider.h"

#include "engine/core/Engine.h"

namespace game {

void ItemCollider::start() { PickupBlinker::Begin(gameObject(), placed()); }

void ItemCollider::update() {
  // A placed pickup skips the blink entirely.
  if (!placed()) blinker_.Tick(engine().time().deltaTime(), gameObject(), s.get());
}

void ItemCollider::onTriggerStay(eng::Collider& other) {
  if (parent) parent->Pick(other);
}

}  // namespace game
