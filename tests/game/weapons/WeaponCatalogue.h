#pragma once
// Stand-in weapons for tests, made here rather than taken from the game's catalogue: for each
// name a template (an empty root on layer 0 with a "Blade" sprite child, so the layer the unit
// gives shows on both) and a WeaponData, all listed in the database "Test Weapons".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/ObjectTree.h"
#include "game/weapons/InventoryManager.h"
#include "tests/support/TestGame.h"

namespace weapon_test {

inline constexpr const char* kDatabase = "Test Weapons";
inline constexpr const char* kIcon = "ui/ring";

inline void defineTemplate(eng::testing::TestGame& game, const std::string& name, const std::string& text) {
  auto tree = eng::parseJson(text, name);
  ASSERT_TRUE(tree) << text;
  eng::Engine& engine = game.engine();
  engine.defineTemplate(name, eng::makeTemplateBuilder(*engine.get<eng::ComponentRegistry>(), name, *tree, name));
}

inline void addAsset(eng::testing::TestGame& game, const std::string& kind, const std::string& name, const std::string& text) {
  auto asset = eng::parseJson(text, name);
  ASSERT_TRUE(asset) << text;
  game.app().assets().add(kind, name, *asset, "test");
}

/// Defines the weapons; InventoryManagers then use them through useCatalogue. The database also
/// lists the game's own weapons, so the pickups a stage places still find theirs.
inline void defineCatalogue(eng::testing::TestGame& game, const std::vector<std::string>& names) {
  std::string list;
  if (const eng::Value* real = game.app().assets().find("WeaponDataBase", "Weapons"))
    if (const eng::Value* kinds = real->find("Weapon"); kinds && kinds->isArray())
      for (const eng::Value& kind : kinds->items()) list += (list.empty() ? "\"" : ", \"") + kind.asString() + "\"";
  for (const std::string& name : names) {
    defineTemplate(game, name, R"({"name": ")" + name + R"(", "layer": 0,
        "children": [{"name": "Blade", "components": [{"type": "SpriteRenderer", "sprite": ")" + kIcon + R"("}]}]})");
    addAsset(game, "WeaponData", name, R"({"kind": "WeaponData", "name": ")" + name + R"(",
        "Name": {"en": ")" + name + R"(", "jp": "武器"}, "Prefab": ")" + name + R"(", "sprite": ")" + kIcon + R"("})");
    list += (list.empty() ? "\"" : ", \"") + name + "\"";
  }
  addAsset(game, "WeaponDataBase", kDatabase,
           R"({"kind": "WeaponDataBase", "name": ")" + std::string(kDatabase) + R"(", "Weapon": [)" + list + "]}");
}

/// Points the scene's inventory at the stand-in database.
inline void useCatalogue(eng::testing::TestGame& game) {
  game::InventoryManager* inventory = game::InventoryManager::Instance(game.engine());
  ASSERT_NE(inventory, nullptr);
  inventory->weaponDatabase = game::AssetRef<game::WeaponDataBase>(&game.app().assets(), kDatabase);
}

}  // namespace weapon_test
