#include "engine/audio/ClipField.h"
#include "game/core/Registration.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/GifttheWeapon.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/ItemCollider.h"
#include "game/weapons/Slot.h"
#include "game/weapons/Unit.h"
#include "game/weapons/WeaponUI.h"

namespace game {

void registerWeaponComponents(eng::ComponentRegistry& registry) {
  // The weapon unit, the inventory, pickups and the gift.
  registry.add<InventoryManager>("InventoryManager").field("weaponDatabase", &InventoryManager::weaponDatabase);
  registry.add<Unit>("Unit")
      .field("Rotation_speed", &Unit::Rotation_speed)
      .field("dropPrefab", &Unit::dropPrefab)
      .field("pickClip", &Unit::pickClip);
  registry.add<DroppedItem>("DroppedItem")
      .field("Placed_Weapon", &DroppedItem::Placed_Weapon)
      .field("Name", &DroppedItem::Name)
      .field("s", &DroppedItem::s)
      .field("r", &DroppedItem::r);
  registry.add<ItemCollider>("ItemCollider").field("parent", &ItemCollider::parent).field("s", &ItemCollider::s);
  registry.add<GifttheWeapon>("GifttheWeapon")
      .field("itemPrefab", &GifttheWeapon::itemPrefab)
      .field("weaponList", &GifttheWeapon::weaponList);
  // The weapon bar.
  registry.add<Slot>("Slot").field("Number", &Slot::Number).field("master", &Slot::master).field("image", &Slot::image);
  registry.add<WeaponUI>("WeaponUI")
      .field("nametext", &WeaponUI::nametext)
      .field("slot", &WeaponUI::slot)
      .field("exslot", &WeaponUI::exslot)
      .field("Frame", &WeaponUI::Frame);
}

}  // namespace game
