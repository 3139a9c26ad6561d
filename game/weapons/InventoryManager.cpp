/*
 * Keeps the carried weapon names in step with the store and answers questions about weapon kinds.
 * The list is loaded on waking and written back only when SavetheInventoryData is called. The
 * lookups by name all go through GetData, so they agree on which kind a name means.
 */
#include "game/weapons/InventoryManager.h"

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/ChangingItemName.h"
#include "game/weapons/UnitStatus.h"

namespace game {

// The engine must already offer a store when this component wakes.
void InventoryManager::awake() { Load(*engine().get<eng::Store>()); }

const WeaponData* InventoryManager::GetData(std::string_view name) const {
  if (!weaponDatabase) return nullptr;
  for (const AssetRef<WeaponData>& kind : weaponDatabase->Weapon) {
    if (kind.name() == name) return kind.get();
  }
  return nullptr;
}

LocalizedString InventoryManager::GetName(std::string_view name) const {
  const WeaponData* data = GetData(name);
  return data ? data->Name : LocalizedString{};
}

std::string InventoryManager::GetPrefab(std::string_view name) const {
  const WeaponData* data = GetData(name);
  return data ? data->Prefab : std::string{};
}

std::string InventoryManager::GetSprite(std::string_view name) const {
  const WeaponData* data = GetData(name);
  return data ? data->sprite : std::string{};
}

void InventoryManager::Load(eng::Store& store) {
  // Comes before the read, or the list would keep old names that GetData may no longer find.
  ChangingItemName::Change(store);
  Equipments = store.getStringList(SaveKeys::Equipments, {});
}

void InventoryManager::SavetheInventoryData(eng::Store& store) const {
  store.setStringList(SaveKeys::Equipments, Equipments);
  // The slot count comes from Unit_Status, not from the list's length, so empty slots are saved
  // too.
  store.setInt(SaveKeys::EquipmentsMaxSlot, Unit_Status::CurrentSlot());
}

void InventoryManager::ForgetEquipments(eng::Store& store) { store.deleteKey(SaveKeys::Equipments); }

}  // namespace game
