#include "game/weapons/DroppedItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/RunFlow.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Unit.h"

namespace game {

void DroppedItem::SetWeapon(std::string_view name, bool isPlaced) {
  Name = name;
  Placed_Weapon = isPlaced;
}

void DroppedItem::start() {
  ShowIcon();
  if (Placed_Weapon || !r) return;
  // It hops up and to a side chosen by chance.
  const float side = engine().random().value() < 0.5f ? 1.0f : -1.0f;
  r->addForce({side * kHop.x, kHop.y}, eng::ForceMode::Impulse);
}

void DroppedItem::update() {
  const RunFlow* flow = RunFlow::Instance(engine());
  if (!r || !flow) return;
  const eng::Vec2 at = r->position();
  const eng::Vec2 kept = RunFlow::KeepInside(at, flow->GetMin(), flow->GetMax());
  if (kept != at) r->setPosition(kept);
}

void DroppedItem::Pick(eng::Collider& collider) {
  eng::GameObject& toucher = collider.gameObject();
  // Two colliders of the player may touch in one step: the weapon is taken once.
  if (gameObject().destroyed() || !toucher.compareTag(Tags::Player)) return;
  for (eng::GameObject* child : toucher.children()) {
    Unit* unit = child->name() == Unit::kObjectName ? child->getComponent<Unit>() : nullptr;
    if (!unit) continue;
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
    if (!body->isTrigger()) physics->ignoreCollision(*body, toucher);
  }
}

}  // namespace game
