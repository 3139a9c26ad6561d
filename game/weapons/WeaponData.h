#pragma once
// The weapon catalogue as designer data: one WeaponData per weapon kind (its display name in
// both languages, its template and its icon) and the WeaponDataBase listing every kind. A
// weapon kind is one name everywhere: the asset's name, its template's name, the name of its
// instances under the unit and its entry in the saved equipment list.
//
//   {"kind": "WeaponData", "name": "Iron Sword", "Name": {"en": "Iron Sword", "jp": "鉄の剣"},
//    "Prefab": "Iron Sword", "sprite": "weapons/iron_sword_icon"}
//   {"kind": "WeaponDataBase", "name": "Weapons", "Weapon": ["Iron Sword", "Electric Bow"]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"
#include "game/core/DataAsset.h"
#include "game/core/LocalizedString.h"

namespace game {

struct WeaponData {
  static constexpr const char* kKind = "WeaponData";

  LocalizedString Name;
  std::string Prefab;  // the weapon's template, instantiated under the unit
  std::string sprite;  // the icon on pickups, in the weapon bar and at the trader

  static WeaponData read(const eng::Value& asset, std::string_view source);
};

struct WeaponDataBase {
  static constexpr const char* kKind = "WeaponDataBase";

  std::vector<AssetRef<WeaponData>> Weapon;  // a named kind that is missing is logged and left out

  static WeaponDataBase read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library);
};

}  // namespace game
