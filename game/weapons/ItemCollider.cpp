#include "game/weapons/ItemCollider.h"

#include "engine/core/Engine.h"

namespace game {

void ItemCollider::start() { PickupBlinker::Begin(pickup(), placed()); }

void ItemCollider::update() {
  if (!placed()) blinker_.Tick(engine().time().deltaTime(), pickup(), s.get());
}

void ItemCollider::onTriggerStay(eng::Collider& other) {
  if (parent) parent->Pick(other);
}

}  // namespace game
