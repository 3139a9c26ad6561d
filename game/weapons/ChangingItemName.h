#pragma once
// Renames weapons in the saved equipment list whose names changed between builds.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Store;
}  // namespace eng

namespace game {

struct ChangingItemName {
  struct Row {
    std::string_view bef;  // the old name
    std::string_view aft;  // the new name
  };
  static constexpr std::array<Row, 3> kRows = {{
      {"Lightning Bow", "Electric Bow"},
      {"Lightning Knife", "Electric Knife"},
      {"Botfly Ring", "Botfly's Hope"},
  }};

  /// Each entry, in order, goes through the rows in order: a later row sees an earlier row's
  /// replacement.
  static void Rename(std::vector<std::string>& names, std::span<const Row> rows = kRows);
  /// Renames the saved "Equipments" list and writes it back, also when nothing changed; no
  /// list, nothing written.
  static void Change(eng::Store& store);
};

}  // namespace game
