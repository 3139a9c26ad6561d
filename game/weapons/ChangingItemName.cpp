/*
 * Replaces outdated weapon names in the saved list, keeping its order and length.
 */
#include "game/weapons/ChangingItemName.h"

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {

void ChangingItemName::Rename(std::vector<std::string>& names, std::span<const Row> rows) {
  for (std::string& entry : names) {
    for (const Row& row : rows) {
      // There is no break: with rows A to B and then B to C, an entry A ends as C.
      if (entry == row.bef) entry = row.aft;
    }
  }
}

void ChangingItemName::Change(eng::Store& store) {
  if (!store.hasKey(SaveKeys::Equipments)) return;
  auto list = store.getStringList(SaveKeys::Equipments, {});
  Rename(list);
  store.setStringList(SaveKeys::Equipments, std::move(list));
}

}  // namespace game
