#pragma once
// What a trader sells, as designer data: two pools of wares. Five offers are drawn from the
// first pool and one from the second. A ware is a weapon of the catalogue by its name, or any
// other pickup by its template (medicine), which then brings its own icon and display name.
//
//   {"kind": "TradeSet", "name": "MeadowTrades",
//    "ware": [{"pattern": [{"name": "Venom Rapier", "cost": 120}, ...]},
//             {"pattern": [{"name": "Medicine", "cost": 40, "pickup": "Medicine",
//                           "icon": "items/medicine", "title": {"en": "Medicine", "jp": "薬"}}]}]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"
#include "game/core/LocalizedString.h"

namespace game {

struct Pattern {
  std::string name;  // the weapon's name; for another pickup, its name in log lines
  int cost = 0;      // price in coins, never negative
  // A pickup that is not a weapon: its template, icon and display name.
  std::string pickup;
  std::string icon;
  LocalizedString title;

  bool empty() const { return name.empty() && pickup.empty(); }
  bool isWeapon() const { return pickup.empty(); }
};

struct Ware {
  std::vector<Pattern> pattern;  // the candidates of one pool
};

struct TradeSet {
  static constexpr const char* kKind = "TradeSet";
  /// Pool 0 feeds offers 1 to 5, pool 1 offer 6.
  static constexpr std::size_t kPools = 2;
  static constexpr std::size_t kFromFirstPool = 5;
  static constexpr std::size_t kOffers = kFromFirstPool + 1;

  std::vector<Ware> ware = std::vector<Ware>(kPools);  // always exactly two pools

  /// Reads the two pools; a third and later ones are logged and left out, a missing one is empty.
  static TradeSet read(const eng::Value& asset, std::string_view source);
};

}  // namespace game
