/*
 * Carries a weapon name from the moment a pickup is made until a player's unit takes it. SetWeapon
 * stores the name and the placed flag, start turns them into an icon and a hop, and Pick hands the
 * name over and destroys the object.
 */
#include "game/weapons/DroppedItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/PickupMotion.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Unit.h"

namespace game {

// Must run before start, which reads both values just once: a later call would change neither the
// icon nor the hop.
void DroppedItem::SetWeapon(std::string_view name, bool isPlaced) {
  Name = name;
  Placed_Weapon = isPlaced;
}

void DroppedItem::start() {
  ShowIcon();
  if (!Placed_Weapon && r) PickupMotion::Hop(engine(), *r);
}

void DroppedItem::update() {
  if (r) PickupMotion::KeepInside(engine(), *r);
}

void DroppedItem::Pick(eng::Collider& collider) {
  eng::GameObject& toucher = collider.gameObject();
  // Two colliders of the player may touch in one step: the weapon is taken once.
  if (gameObject().destroyed() || !toucher.compareTag(Tags::Player)) return;
  for (eng::GameObject* child : toucher.children()) {
    Unit* unit = child->name() == Unit::kObjectName ? child->getComponent<Unit>() : nullptr;
    if (!unit) continue;
    // Tested before the hand-over, and the return skips the destroy below, so a full unit does not
    // cost the player the weapon.
    if (unit->isFull()) {
      LetThrough(collider);
      return;  // it stays for a later touch, once a slot is free
    }
    unit->Pick(Name);
  }
  engine().destroy(&gameObject());
}

void DroppedItem::ShowIcon() {
  const InventoryManager* inventory = InventoryManager::Instance(engine());
  if (!s || !inventory || Name.empty()) return;  // a bare template keeps its own picture
  if (const WeaponData* data = inventory->GetData(Name)) {
    s->setSprite(data->sprite);
  } else {
    eng::log::error("DroppedItem: no weapon kind is named ", eng::log::quote(Name), "; the pickup shows no icon");
  }
}

void DroppedItem::LetThrough(const eng::Collider& toucher) {
  eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  if (!physics) return;
  for (const eng::Collider* body : gameObject().getComponents<eng::Collider>()) {
    // Triggers are left out on purpose: their contact goes on reporting the player, which lets
    // Pick try again after a slot frees.
    if (!body->isTrigger()) physics->ignoreCollision(*body, toucher);
  }
}

}  // namespace game
