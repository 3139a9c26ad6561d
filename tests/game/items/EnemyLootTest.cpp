// What each enemy of the game leaves: rare weapons of the catalogue, coins worth more the
// stronger it is, medicine now and then, all through the game's own pickup templates.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/app/App.h"
#include "game/combat/EnemyHealth.h"
#include "game/enemies/Drop.h"
#include "game/items/Coin.h"
#include "game/items/Medicine.h"
#include "game/weapons/DroppedItem.h"
#include "tests/support/TestGame.h"

namespace loot_test {
namespace {

// Weakest first, as game.md lists them.
constexpr const char* kEnemies[] = {"GreenSlime", "PondFrog",   "MeadowSnail", "GoblinScout",
                                    "CaveImp",    "FrostSlime", "FrostGoblin", "StoneBeetle"};

class EnemyLootTest : public ::testing::Test {
 protected:
  eng::Engine& engine() { return game.engine(); }
  std::set<std::string> catalogue() {
    std::set<std::string> names;
    for (const eng::Value& name : game.app().assets().find("WeaponDataBase", "Weapons")->find("Weapon")->items())
      names.insert(name.asString());
    return names;
  }
  /// Whether the template makes an object carrying a T.
  template <class T>
  bool makes(const std::string& prefab) {
    eng::GameObject* made = engine().instantiate(prefab, {0, -50});
    const bool carries = made && made->getComponent<T>();
    if (made) engine().destroy(made);
    return carries;
  }

  eng::testing::TestGame game;
};

TEST_F(EnemyLootTest, EveryEnemyDropsRareCatalogueWeaponsCoinsAndMedicine) {
  const std::set<std::string> weapons = catalogue();
  double lastMeanCoin = 0;
  int lastHp = 0;
  for (const char* name : kEnemies) {
    SCOPED_TRACE(name);
    eng::GameObject* enemy = engine().instantiate(name, {0, -50});
    ASSERT_NE(enemy, nullptr);
    const game::Drop* drop = enemy->getComponent<game::Drop>();
    ASSERT_NE(drop, nullptr);
    EXPECT_FALSE(drop->item.empty());
    for (const game::DropSet& entry : drop->item) {
      EXPECT_EQ(weapons.count(entry.name), 1u) << entry.name << " is catalogued";
      EXPECT_GT(entry.rate, 0) << entry.name;
      EXPECT_LE(entry.rate, 5) << entry.name << " is rare";
    }
    EXPECT_TRUE(makes<game::DroppedItem>(drop->dropPrefab));
    EXPECT_TRUE(makes<game::Medicine>(drop->medicinePrefab));
    EXPECT_TRUE(makes<game::Coin>(drop->coinPrefab));
    EXPECT_TRUE(engine().hasTemplate(drop->dustPrefab));
    EXPECT_TRUE(drop->isDropMedicine && drop->isDropCoin);
    EXPECT_GT(drop->medicinedropRate, 0);
    EXPECT_LE(drop->medicinedropRate, 30);
    EXPECT_GE(drop->Coindroprate, 20);
    EXPECT_GE(drop->volume.min, 1);
    EXPECT_LE(drop->volume.min, drop->volume.max);
    // A stronger enemy pays at least as well.
    const int hp = enemy->getComponent<game::EnemyHealth>()->max;
    const double meanCoin = drop->Coindroprate / 100.0 * (drop->volume.min + drop->volume.max) / 2;
    EXPECT_GE(hp, lastHp) << "listed weakest first";
    EXPECT_GE(meanCoin, lastMeanCoin) << "pays at least what a weaker one does";
    lastHp = hp;
    lastMeanCoin = meanCoin;
  }
}

}  // namespace
}  // namespace loot_test
