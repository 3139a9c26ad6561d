/*
 * Copies the wing list of the assigned asset into the static list that GetWing searches in order.
 */
#include "game/player/WingManager.h"

namespace game {

// Replaces the whole list, so a manager without an asset empties it. Filling it in awake() has it
// ready for WingUnit::start().
void WingManager::awake() { wng = wings ? wings->wing : std::vector<AssetRef<Wing>>{}; }

AssetRef<Wing> WingManager::GetWing(std::string_view name) {
  for (const AssetRef<Wing>& wing : wng)
    if (wing.name() == name) return wing;
  return {};
}

}  // namespace game
