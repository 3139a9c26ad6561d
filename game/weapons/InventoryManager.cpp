#include "game/weapons/InventoryManager.h"

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/ChangingItemName.h"
#include "game/weapons/UnitStatus.h"

namespace game {

void InventoryManager::awake() { Load(*engine().get<eng::Store>()); }

void InventoryManager::Load(eng::Store& store) {
  ChangingItemName::Change(store);
  Equipments = store.getStringList(SaveKeys::Equipments, {});
}

void InventoryManager::SavetheInventoryData(eng::Store& store) const {
  store.setStringList(SaveKeys::Equipments, Equipments);
  store.setInt(SaveKeys::EquipmentsMaxSlot, Unit_Status::CurrentSlot());
}

void InventoryManager::ForgetEquipments(eng::Store& store) { store.deleteKey(SaveKeys::Equipments); }

}  // namespace game
