#pragma once
// The scene's inventory: the equipment list (names of the carried weapons in slot order) that
// the store keeps between stages.
#include <string>
#include <vector>

#include "game/core/SceneSingleton.h"

namespace eng {
class Store;
}  // namespace eng

namespace game {

class InventoryManager : public SceneSingleton<InventoryManager> {
 public:
  std::vector<std::string> Equipments;

  /// Takes the saved list.
  void awake() override;

  /// Migrates the saved list's old names, then takes it.
  void Load(eng::Store& store);
  /// Writes "Equipments" and "Equipments_MaxSlot".
  void SavetheInventoryData(eng::Store& store) const;
  void SetCurrentEquipments(std::vector<std::string> list) { Equipments = std::move(list); }
  const std::vector<std::string>& GetCurrentEquipments() const { return Equipments; }

  /// A death loses the equipment; the slots stay open.
  static void ForgetEquipments(eng::Store& store);
};

}  // namespace game
