#include "game/weapons/InventoryManager.h"

#include <array>

#include "game/core/SaveStore.h"
#include "game/weapons/UnitStatus.h"

namespace game {
namespace {

constexpr std::array<const char*, 3> bef = {"Lightning Bow", "Lightning Knife", "Botfly Ring"};
constexpr std::array<const char*, 3> aft = {"Electric Bow", "Electric Knife", "Botfly's Hope"};

}  // namespace

void ChangingItemName::Change() {
  eng::Store& store = saveStore();
  if (!store.hasKey("Equipments")) return;
  auto list = store.getStringList("Equipments", {});
  for (auto& entry : list) {
    for (std::size_t row = 0; row < bef.size(); ++row) {
      if (entry == bef[row]) entry = aft[row];
    }
  }
  store.setStringList("Equipments", std::move(list));
}

void InventoryManager::awake() {
  ChangingItemName::Change();
  Equipments = saveStore().getStringList("Equipments", {});
}

void InventoryManager::SavetheInventoryData() const {
  saveStore().setStringList("Equipments", Equipments);
  saveStore().setInt("Equipments_MaxSlot", Unit_Status::CurrentSlot());
}

}  // namespace game
