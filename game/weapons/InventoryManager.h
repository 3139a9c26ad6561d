#pragma once
// The scene's inventory: the weapon database (every weapon kind of the game) and the equipment
// list (names of the carried weapons in slot order) that the store keeps between stages.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DataAsset.h"
#include "game/core/LocalizedString.h"
#include "game/core/SceneSingleton.h"
#include "game/core/WeaponCatalogue.h"
#include "game/weapons/WeaponData.h"

namespace eng {
class Store;
}  // namespace eng

namespace game {

class InventoryManager : public SceneSingleton<InventoryManager>, public WeaponCatalogue {
 public:
  using SceneSingleton<InventoryManager>::Instance;  // the singleton itself, not the service it offers

  AssetRef<WeaponDataBase> weaponDatabase;
  std::vector<std::string> Equipments;

  /// Takes the saved list.
  void awake() override;

  /// The first kind of the database whose asset name is exactly this one; nullptr when none is.
  const WeaponData* GetData(std::string_view name) const;
  /// The matching field of GetData(name); empty when no kind has that name.
  bool HasWeapon(std::string_view name) const override { return GetData(name) != nullptr; }
  LocalizedString GetName(std::string_view name) const override;
  std::string GetPrefab(std::string_view name) const;
  std::string GetSprite(std::string_view name) const override;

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
