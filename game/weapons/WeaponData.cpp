/*
 * Reads the weapon catalogue from asset values. Problems are reported through the reader and
 * reading goes on, so a faulty asset still yields an object with the bad members left empty.
 */
#include "game/weapons/WeaponData.h"

#include "engine/data/MemberReader.h"

namespace game {

WeaponData WeaponData::read(const eng::Value& asset, std::string_view source) {
  eng::MemberReader reader(asset, source, "");
  // "kind" and "name" are not read here, but are listed so that they raise no warning.
  reader.warnUnknown({"kind", "name", "Name", "Prefab", "sprite"});
  WeaponData data;
  if (reader.object("Name")) {
    data.Name = LocalizedString::read(reader, "Name");
  } else {
    reader.error("Name", "missing; the weapon shows no name");
  }
  data.Prefab = reader.string("Prefab");
  if (data.Prefab.empty()) reader.error("Prefab", "missing; the weapon cannot be carried");
  data.sprite = reader.string("sprite");
  if (data.sprite.empty()) reader.error("sprite", "missing; the weapon shows no icon");
  return data;
}

WeaponDataBase WeaponDataBase::read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "Weapon"});
  if (!reader.array("Weapon")) reader.error("Weapon", "expected a list of WeaponData names");
  return {readAssetList<WeaponData>(reader, "Weapon", library)};
}

}  // namespace game
