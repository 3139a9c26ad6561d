#pragma once
// What the weapon benchmarks share: the knight's unit armed with chosen catalogue weapons, and a
// look at each catalogued weapon's template to choose them by what it carries.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Unit.h"
#include "game/weapons/UnitStatus.h"

namespace bench {

/// Swaps what the knight's unit carries (the stage's gift) for the weapons, taken as a pickup
/// gives them, with every slot open; answers how many the unit holds.
inline int equipUnit(eng::Engine& engine, eng::GameObject& unitObject, const std::vector<std::string>& weapons) {
  auto* unit = unitObject.getComponent<game::Unit>();
  if (!unit) return 0;
  for (eng::GameObject* carried : unitObject.children()) engine.destroy(carried);
  engine.step(0);
  game::Unit_Status::MAXING();
  for (const std::string& name : weapons) unit->Pick(name);
  engine.step(0);
  return static_cast<int>(unit->Weapons.size());
}

/// Makes each catalogued weapon's template once, out of sight, shows it to `look` with its name,
/// and takes it down again.
inline void lookAtCatalogue(eng::Engine& engine, const std::function<void(const std::string&, eng::GameObject&)>& look) {
  const auto* inventory = game::InventoryManager::Instance(engine);
  if (!inventory || !inventory->weaponDatabase) return;
  for (const auto& data : inventory->weaponDatabase->Weapon) {
    if (!data) continue;
    eng::GameObject* probe = engine.instantiate(data->Prefab, {0, -1000});
    if (!probe) continue;
    look(data->Prefab, *probe);
    engine.destroy(probe);
  }
  engine.step(0);
}

}  // namespace bench
