/*
 * Carries weapons as child objects and reads them back each frame, so the children and their
 * sibling order, not Weapons, are what lasts. update() rebuilds the list, trims it to the open
 * slots, places it and publishes the names. Dispose() turns one slot into a pickup and serves both
 * the trimming and the drop at death.
 */
#include "game/weapons/Unit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/combat/Damageable.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/UnitStatus.h"

namespace game {

void Unit::start() {
  eng::Store& store = *engine().get<eng::Store>();
  // The slot count has to be in place before the first update, which drops the weapons beyond it.
  Unit_Status::Load(store);
  // The saved order is the slot order.
  for (const std::string& name : store.getStringList(SaveKeys::Equipments, {})) Equip(name);
  rotUnit = engine().createObject("Unit Rotation", gameObject().parent());
}

void Unit::update() {
  RebuildWeapons();
  // Dispose(open) repeats on the same index because erasing shifts the rest down: with 10 weapons
  // and 8 open slots, slot 8 is dropped twice. A negative limit would loop forever, as Dispose()
  // ignores negative numbers.
  const int open = std::max(Unit_Status::CurrentSlot(), 0);
  while (static_cast<int>(Weapons.size()) > open) Dispose(open);
  // Relies on the list just rebuilt, since it dereferences each handle unchecked. It uses the turn
  // the previous frame left; Rotation() advances it afterwards.
  Layout();
  Rotation();
  // Comes before the drop at death, so the frame in which the carrier dies still publishes what it
  // carried.
  WeaponReport();
  if (CarrierIsDead()) {
    while (!Weapons.empty()) Dispose(0);
  }
}

eng::GameObject* Unit::Equip(std::string_view name) {
  const InventoryManager* inventory = InventoryManager::Instance(engine());
  const WeaponData* data = inventory ? inventory->GetData(name) : nullptr;
  if (!data) {
    eng::log::error("Unit: no weapon kind is named ", eng::log::quote(name), "; left out");
    return nullptr;
  }
  eng::GameObject& unit = gameObject();
  eng::GameObject* weapon = engine().instantiate(data->Prefab, unit.position(), 0, &unit, [&](eng::GameObject& made) {
    made.setName(data->Prefab);
    made.setLayerRecursively(unit.layer());  // a weapon fights for whoever carries it
  });
  // Added now rather than at the next rebuild, so isFull() is right for a second pick in the same
  // frame.
  if (weapon) Weapons.emplace_back(weapon);
  return weapon;
}

void Unit::Pick(std::string_view name) {
  if (pickClip) {
    if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(pickClip);
  }
  Equip(name);
}

bool Unit::isFull() const { return static_cast<int>(Weapons.size()) >= Unit_Status::CurrentSlot(); }

void Unit::Dispose(int number) {
  if (number < 0 || number >= static_cast<int>(Weapons.size())) return;
  const auto slot = Weapons.begin() + number;
  // An empty handle leaves no pickup, but its slot is still removed.
  if (eng::GameObject* weapon = slot->get()) {
    eng::GameObject* pickup = engine().instantiate(dropPrefab, gameObject().position());
    if (DroppedItem* item = pickup ? pickup->getComponent<DroppedItem>() : nullptr) item->SetWeapon(weapon->name(), false);
    engine().destroy(weapon);
  }
  Weapons.erase(slot);
}

void Unit::SwitchWeapons(int targetnumber, int newnumber) {
  if (targetnumber < 0 || targetnumber >= static_cast<int>(Weapons.size())) return;
  const eng::ObjectRef moved = Weapons[static_cast<std::size_t>(targetnumber)];
  Weapons.erase(Weapons.begin() + targetnumber);
  // Counted in the list after the removal: moving slot 0 to 2 in A B C D gives B C A D.
  const int place = std::clamp(newnumber, 0, static_cast<int>(Weapons.size()));
  Weapons.insert(Weapons.begin() + place, moved);
  // The sibling order is what lasts: the next frame rebuilds the slots from it.
  for (std::size_t i = 0; i < Weapons.size(); ++i) {
    if (eng::GameObject* weapon = Weapons[i].get()) weapon->setSiblingIndex(static_cast<int>(i));
  }
}

void Unit::WeaponReport() {
  InventoryManager* inventory = InventoryManager::Instance(engine());
  if (!inventory) return;
  std::vector<std::string> names;
  names.reserve(Weapons.size());
  for (const eng::ObjectRef& weapon : Weapons) {
    if (weapon) names.push_back(weapon->name());
  }
  inventory->SetCurrentEquipments(std::move(names));
}

void Unit::Rotation() {
  if (!rotUnit) return;
  float& angle = rotUnit->transform().localRotation;
  // Kept within one turn, so a long session does not lose precision.
  angle = std::fmod(angle + static_cast<float>(Rotation_speed) * engine().time().deltaTime(), 360.0f);
}

void Unit::RebuildWeapons() {
  Weapons.clear();
  for (eng::GameObject* child : gameObject().children()) {
    // A dropped weapon still listed among the children must not get its slot back.
    if (!child->destroyed()) Weapons.emplace_back(child);
  }
}

void Unit::Layout() {
  const int n = static_cast<int>(Weapons.size());
  fixpos.clear();
  if (n == 0) return;
  const int step = 360 / n;  // whole degrees: a wider gap before slot 0 when 360 is not a multiple of n
  const float turn = rotUnit ? rotUnit->transform().localRotation : 0.0f;
  for (int i = 0; i < n; ++i) {
    fixpos.push_back(eng::Vec2{0, kRadius}.rotated(static_cast<float>(step * i)));
    Weapons[static_cast<std::size_t>(i)]->setLocalPosition(fixpos.back().rotated(turn));
  }
}

bool Unit::CarrierIsDead() const {
  const Damageable* carrier = gameObject().getComponentInParent<Damageable>();
  return carrier && carrier->GetHP() <= 0;
}

}  // namespace game
