/*
 * Waits once on a sequence begun at start, leaves a single pickup at the object's position, then
 * destroys itself.
 */
#include "game/enemies/BirdsPoop.h"

#include "engine/core/Engine.h"
#include "game/core/LootPickup.h"

namespace game {

void BirdsPoop::awake() {
  defineSequence("Poop", [this] { return Poop(); });
}

void BirdsPoop::start() { startSequence("Poop"); }

eng::Sequence BirdsPoop::Poop() {
  // The integer range excludes its upper end, so the + 1 lets 299 be drawn.
  co_await eng::seconds(engine().random().range(kSoonest, kLatest + 1));
  eng::GameObject* pickup = engine().instantiate(prefab, gameObject().position());
  if (LootPickup* loot = pickup ? pickup->getComponent<LootPickup>() : nullptr)
    loot->SetDropped({.weapon = kWeapon, .placed = true});
  engine().destroy(this);
}

}  // namespace game
