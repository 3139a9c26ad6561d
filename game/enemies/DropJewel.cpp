/*
 * Settles the jewel once at start, and Dying() makes the pickup stored then, so the mark and the
 * jewel left behind agree.
 */
#include "game/enemies/DropJewel.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/core/LootPickup.h"

namespace game {

void DROP_JEWEL::start() {
  // One index picks from both arrays, so their orders must match.
  const std::array<const std::string*, 4> marks = {&Ruby, &Diamond, &Sapphire, &Emerald};
  const std::array<const std::string*, 4> pickups = {&rubyPrefab, &diamondPrefab, &sapphirePrefab, &emeraldPrefab};
  const auto chosen = static_cast<std::size_t>(engine().random().range(0, static_cast<int>(marks.size())));
  // Stored before the early return below, so an unmarked carrier still leaves its jewel.
  prefab = *pickups[chosen];
  if (marks[chosen]->empty()) return;  // a carrier may go unmarked
  eng::GameObject* parent = spriteparent ? spriteparent.get() : &gameObject();
  engine().instantiate(*marks[chosen], gameObject().position(), gameObject().rotation(), parent);
}

void DROP_JEWEL::Dying() {
  eng::GameObject* jewel = engine().instantiate(prefab, gameObject().position());
  if (LootPickup* pickup = jewel ? jewel->getComponent<LootPickup>() : nullptr) pickup->SetDropped({});
}

}  // namespace game
