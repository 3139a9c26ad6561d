/*
 * Binds the weapon components and their designer fields to the names used in data.
 * registerWeaponComponents() is the entry point: it adds the unit, inventory, pickup and weapon
 * bar types itself, then calls one helper per remaining group. Types with common fields pass
 * through a template that binds those and returns the builder, so that the type's own fields can
 * be chained on. The strings are the data's keys, so a member can be renamed freely while its key
 * must stay.
 */
#include "engine/audio/ClipField.h"
#include "game/combat/CombatFields.h"
#include "game/core/Registration.h"
#include "game/weapons/Axe.h"
#include "game/weapons/Blow.h"
#include "game/weapons/Bow.h"
#include "game/weapons/DamageByTouch.h"
#include "game/weapons/DestroybyTime.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/FallingShot.h"
#include "game/weapons/GifttheWeapon.h"
#include "game/weapons/Gun.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/ItemCollider.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Shield.h"
#include "game/weapons/ShotRotation.h"
#include "game/weapons/Slot.h"
#include "game/weapons/StickByHit.h"
#include "game/weapons/StraightShot.h"
#include "game/weapons/Sword.h"
#include "game/weapons/Unit.h"
#include "game/weapons/UseGravityShot.h"
#include "game/weapons/WeaponUI.h"
#include "game/weapons/effects/EffectRegistration.h"

namespace game {
namespace {

// The designer fields the sword and the axe share.
template <class T>
eng::TypeBuilder<T> spinning(eng::TypeBuilder<T> type) {
  // The `template` keyword is required because the builder's type depends on T. T has to offer all
  // five members, whether its own or inherited, or the instantiation does not compile.
  return type.template field<IntMinMax>("damage", &T::damage)
      .template field<int>("force", &T::force)
      .template field<float>("rate", &T::rate)
      .template field<int>("distance", &T::distance)
      .template field<eng::AudioClipPtr>("sound", &T::sound);
}

void registerMeleeWeapons(eng::ComponentRegistry& registry) {
  // The sword ends up with six fields: the five shared ones and RightOnly.
  spinning(registry.add<Sword>("Sword")).field("RightOnly", &Sword::RightOnly);
  spinning(registry.add<Axe>("Axe")).field("raw", &Axe::raw);
  // Bound by hand because spinning() would also bind distance and sound, which are not among the
  // fields of Blow here.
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

// The designer fields the bow and the gun share.
template <class T>
eng::TypeBuilder<T> ranged(eng::TypeBuilder<T> type) {
  // A field added here reaches both the bow and the gun; one that only a single type has belongs
  // in registerRangedWeapons().
  return type.template field<float>("rate", &T::rate)
      .template field<int>("line", &T::line)
      .template field<int>("lineAngular", &T::lineAngular)
      .template field<int>("distance", &T::distance)
      .template field<eng::Vec2>("RelativeShotPos", &T::RelativeShotPos)
      .template field<std::string>("projectile", &T::projectile)
      .template field<eng::AudioClipPtr>("sound", &T::sound);
}

void registerRangedWeapons(eng::ComponentRegistry& registry) {
  // Seven shared fields come first, so the bow has eight in all and the gun eleven.
  ranged(registry.add<Bow>("Bow")).field("angle", &Bow::angle);
  ranged(registry.add<Gun>("Gun"))
      .field("lineDif", &Gun::lineDif)
      .field("raw", &Gun::raw)
      .field("rawTime", &Gun::rawTime)
      .field("fixPos", &Gun::fixPos);
}

// The designer fields the three launch components share.
template <class T>
eng::TypeBuilder<T> launcher(eng::TypeBuilder<T> type) {
  // StraightShot and useGravityShot do nothing at launch when `body` is empty, so a template has
  // to fill it in.
  return type.template field<eng::Ref<Projectile>>("body", &T::body).template field<int>("accuracy", &T::accuracy);
}

void registerProjectiles(eng::ComponentRegistry& registry) {
  // `target`, which the shots aim at, is not bound here: it is not a designer field.
  registry.add<Projectile>("Projectile")
      .field("damage", &Projectile::damage)
      .field("force", &Projectile::force)
      .field("bounces", &Projectile::bounces)
      .field("BounceButDestroyIfAttacked", &Projectile::BounceButDestroyIfAttacked)
      .field("bouncePower", &Projectile::bouncePower)
      .field("ignoreObject", &Projectile::ignoreObject)
      .field("stick", &Projectile::stick)
      .field("stickPrefab", &Projectile::stickPrefab);
  // These keys differ from the member names by an underscore and case, and the warning in
  // StickByHit::start() quotes "_interval", so the two have to change together. Collider2d is left
  // out as a value of the running game.
  registry.add<StickByHit>("StickByHit")
      .field("_damage", &StickByHit::Damage)
      .field("_lifetime", &StickByHit::Lifetime)
      .field("_interval", &StickByHit::Interval);
  registry.add<DestroybyTime>("DestroybyTime").field("lifetime", &DestroybyTime::lifetime).field("spRen", &DestroybyTime::spRen);
  registry.add<DamageByTouch>("DamageByTouch").field("damage", &DamageByTouch::damage).field("interval", &DamageByTouch::interval);
}

void registerShotMotion(eng::ComponentRegistry& registry) {
  // Only the tuning values are bound; the direction, speed factor and launch flag are private
  // state that starts afresh with each shot.
  launcher(registry.add<StraightShot>("StraightShot"))
      .field("power", &StraightShot::power)
      .field("FollowPower", &StraightShot::FollowPower)
      .field("thrust", &StraightShot::thrust);
  // The type's name starts with a small letter here as in its class, and data has to spell it that
  // way.
  launcher(registry.add<useGravityShot>("useGravityShot"))
      .field("power", &useGravityShot::power)
      .field("angle", &useGravityShot::angle);
  launcher(registry.add<FallingShot>("FallingShot"))
      .field("mode", &FallingShot::mode)
      .field("fix", &FallingShot::fix)
      .field("distance", &FallingShot::distance)
      .field("time", &FallingShot::time)
      .field("speed", &FallingShot::speed)
      .field("swing", &FallingShot::swing)
      .field("swingtime", &FallingShot::swingtime);
  registry.add<SpinRot>("SpinRot").field("Torque", &SpinRot::Torque);
  // This type and the two after it bind no fields, so their names are all that is registered.
  registry.add<ForwardRot>("ForwardRot");
  registry.add<NoRot>("NoRot");
  registry.add<invertByRotation>("invertByRotation");
}

}  // namespace

void registerWeaponComponents(eng::ComponentRegistry& registry) {
  // The weapon unit, the inventory, pickups and the gift.
  registry.add<InventoryManager>("InventoryManager").field("weaponDatabase", &InventoryManager::weaponDatabase);
  // Weapons, fixpos and rotUnit are public but not bound, since the unit fills them itself while
  // running.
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
  // The helpers are local to this file and reached only from here, so a new weapon type has to be
  // added to one of them or to this function.
  registerMeleeWeapons(registry);
  registerRangedWeapons(registry);
  registerProjectiles(registry);
  registerShotMotion(registry);
  registerEffectComponents(registry);
}

}  // namespace game
