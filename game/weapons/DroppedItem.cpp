#include "game/weapons/DroppedItem.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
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
  if (s) {
    if (const InventoryManager* inventory = InventoryManager::Instance(engine())) s->setSprite(inventory->GetSprite(Name));
  }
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
    if (unit->isFull()) return;  // it stays for a later touch, once a slot is free
    unit->Pick(Name);
  }
  engine().destroy(&gameObject());
}

}  // namespace game
