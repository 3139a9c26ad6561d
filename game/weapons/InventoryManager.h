#pragma once
// The scene's inventory: the equipment list (names of the carried weapons in slot order) that
// the store keeps between stages, and the renaming of weapons in lists saved by older builds.
#include <string>
#include <vector>

#include "game/core/SceneSingleton.h"

namespace game {

class InventoryManager : public SceneSingleton<InventoryManager> {
 public:
  std::vector<std::string> Equipments;

  /// Migrates the saved list's old names, then takes the saved list.
  void awake() override;

  /// Writes "Equipments" and "Equipments_MaxSlot".
  void SavetheInventoryData() const;
  void SetCurrentEquipments(std::vector<std::string> list) { Equipments = std::move(list); }
  const std::vector<std::string>& GetCurrentEquipments() const { return Equipments; }
};

/// Renames weapons in the saved equipment list whose names changed between builds.
struct ChangingItemName {
  static void Change();
};

}  // namespace game
