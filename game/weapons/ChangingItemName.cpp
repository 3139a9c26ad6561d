#include "game/weapons/ChangingItemName.h"

#include <array>
#include <string_view>

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

struct Renamed {
  std::string_view before;
  std::string_view after;
};

constexpr std::array<Renamed, 3> kRenamed = {{
    {"Lightning Bow", "Electric Bow"},
    {"Lightning Knife", "Electric Knife"},
    {"Botfly Ring", "Botfly's Hope"},
}};

}  // namespace

void ChangingItemName::Change(eng::Store& store) {
  if (!store.hasKey(SaveKeys::Equipments)) return;
  auto list = store.getStringList(SaveKeys::Equipments, {});
  for (auto& entry : list) {
    for (const Renamed& renamed : kRenamed) {
      if (entry == renamed.before) entry = renamed.after;
    }
  }
  store.setStringList(SaveKeys::Equipments, std::move(list));
}

}  // namespace game
