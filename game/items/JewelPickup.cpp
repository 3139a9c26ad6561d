/*
 * Splits a lying jewel into motion, on the root body, and taking, on the trigger. GetJewely reads
 * Placed from the root's ADDFORCE_JEWEL to decide on blinking, and at the player's touch adds the
 * jewel to the count and destroys the whole root, not just the trigger.
 */
#include "game/items/JewelPickup.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/PickupMotion.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"

namespace game {

void ADDFORCE_JEWEL::start() {
  if (!Placed && r) PickupMotion::Hop(engine(), *r);
}

void ADDFORCE_JEWEL::update() {
  if (r) PickupMotion::KeepInside(engine(), *r);
}

eng::GameObject& GetJewely::pickup() const {
  eng::GameObject* root = gameObject().parent();
  return root ? *root : gameObject();
}

bool GetJewely::placed() const {
  const auto* body = pickup().getComponent<ADDFORCE_JEWEL>();
  // A root without an ADDFORCE_JEWEL counts as dropped, so its picture is ticked by the blinker.
  return body && body->Placed;
}

void GetJewely::start() { PickupBlinker::Begin(pickup(), placed()); }

void GetJewely::update() {
  if (!placed()) blinker_.Tick(engine().time().deltaTime(), pickup(), s.get());
}

void GetJewely::onTriggerEnter(eng::Collider& other) {
  eng::GameObject& jewel = pickup();
  // Two colliders of the player may enter in one step: the jewel is taken once.
  if (jewel.destroyed() || !other.gameObject().compareTag(Tags::Player) || JewelUnit_Status::isMax(type)) return;
  JewelUnit_Status::Add(type);
  engine().destroy(&jewel);
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(get);
}

}  // namespace game
