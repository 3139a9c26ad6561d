#include "engine/audio/ClipField.h"
#include "game/combat/CombatFields.h"
#include "game/core/Registration.h"
#include "game/weapons/Axe.h"
#include "game/weapons/Blow.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/GifttheWeapon.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/ItemCollider.h"
#include "game/weapons/Shield.h"
#include "game/weapons/Slot.h"
#include "game/weapons/Sword.h"
#include "game/weapons/Unit.h"
#include "game/weapons/WeaponUI.h"

namespace game {
namespace {

// The designer fields the sword and the axe share.
template <class T>
eng::TypeBuilder<T> spinning(eng::TypeBuilder<T> type) {
  return type.template field<IntMinMax>("damage", &T::damage)
      .template field<int>("force", &T::force)
      .template field<float>("rate", &T::rate)
      .template field<int>("distance", &T::distance)
      .template field<eng::AudioClipPtr>("sound", &T::sound);
}

void registerMeleeWeapons(eng::ComponentRegistry& registry) {
  spinning(registry.add<Sword>("Sword")).field("RightOnly", &Sword::RightOnly);
  spinning(registry.add<Axe>("Axe")).field("raw", &Axe::raw);
  registry.add<Blow>("Blow").field("damage", &Blow::damage).field("force", &Blow::force).field("rate", &Blow::rate);
  registry.add<Shield>("Shield")
      .field("duration", &Shield::duration)
      .field("time", &Shield::time)
      .field("projectile", &Shield::projectile)
      .field("radius", &Shield::radius)
      .field("rate", &Shield::rate)
      .field("damage", &Shield::damage)
      .field("knockback", &Shield::knockback)
      .field("rotSpeed", &Shield::rotSpeed)
      .field("CutEffect", &Shield::CutEffect)
      .field("beginsound", &Shield::beginsound)
      .field("cutsound", &Shield::cutsound);
}

}  // namespace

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
  registerMeleeWeapons(registry);
}

}  // namespace game
