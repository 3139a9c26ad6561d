/*
 * Places one randomly chosen weapon from the list as a pickup at the origin.
 */
#include "game/weapons/GifttheWeapon.h"

#include "engine/core/Engine.h"
#include "game/weapons/DroppedItem.h"

namespace game {

void GifttheWeapon::Drop() {
  if (weaponList.empty()) return;
  const int chosen = engine().random().range(0, static_cast<int>(weaponList.size()));
  eng::GameObject* pickup = engine().instantiate(itemPrefab, {0, 0});
  if (DroppedItem* item = pickup ? pickup->getComponent<DroppedItem>() : nullptr) {
    // Passing true marks it as placed, so start skips the hop.
    item->SetWeapon(weaponList[static_cast<std::size_t>(chosen)], true);
  }
}

}  // namespace game
