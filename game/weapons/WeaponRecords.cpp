/*
 * Describes to the status records how the slot count and the carried weapons are loaded, saved and
 * reset, as tables of callbacks.
 */
#include "game/core/Registration.h"
#include "game/core/StatusRecords.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/UnitStatus.h"

namespace game {

void registerWeaponRecords(StatusRecords& records) {
  // The slot count is written with the equipment list, by the inventory.
  records.add({.name = "unit",
               .startNewRun = &Unit_Status::StartNewRun,
               .load = throughStore<&Unit_Status::Load>(),
               .erase = &Unit_Status::Delete,
               .maximise = &Unit_Status::MAXING});
  // Losing a run and erasing the save both go through ForgetEquipments. Unlike the unit's record,
  // this one sets neither startNewRun nor maximise.
  records.add({.name = "inventory",
               .savedAt = {SaveMoment::PlayStage},
               .load = throughSingleton<InventoryManager, &InventoryManager::Load>(),
               .save = throughSingleton<InventoryManager, &InventoryManager::SavetheInventoryData>(),
               .forgetLostRun = &InventoryManager::ForgetEquipments,
               .erase = &InventoryManager::ForgetEquipments});
}

}  // namespace game
