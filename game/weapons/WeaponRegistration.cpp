#include "game/core/Registration.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Unit.h"

namespace game {

void registerWeaponComponents(eng::ComponentRegistry& registry) {
  registry.add<InventoryManager>("InventoryManager");
  registry.add<Unit>("Unit");
}

}  // namespace game
