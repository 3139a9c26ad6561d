// What a dying enemy leaves in a running scene: its rolled loot at its position, as dropped
// pickups that pop up and drift; a jewel carrier's jewel besides.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/enemies/DropJewel.h"
#include "tests/game/items/LootFixture.h"

namespace loot_test {
namespace {

constexpr eng::Vec2 kWhereItDies{10, 2};

// Sure chances (100 % under a bonus) for two entries of one weapon, none for another, medicine,
// dust and a coin of exactly 3: all made at once where the enemy stood, as dropped pickups.
TEST_F(LootTest, ADyingEnemyLeavesItsRolledLootWhereItStood) {
  start();
  game::EnemyHealth* dying = enemy(kWhereItDies, R"("item": [{"name": "Bronze Sword", "rate": 100},
      {"name": "Hand Axe", "rate": 0}, {"name": "Bronze Sword", "rate": 100}], "dropfixrate": 0.5,
      "medicinedropRate": 100, "isDropDust": true, "Coindroprate": 100, "volume": {"min": 3, "max": 3})");
  game.step();
  dying->hp = 0;
  game.step();

  std::vector<const eng::Component*> loot;
  std::multiset<std::string> weapons;
  for (const game::DroppedItem* item : droppedWeapons()) {
    weapons.insert(item->GetName());
    loot.push_back(item);
  }
  EXPECT_EQ(weapons, (std::multiset<std::string>{"Bronze Sword", "Bronze Sword"}));
  ASSERT_EQ(all<game::Medicine>().size(), 1u);
  ASSERT_EQ(all<game::Coin>().size(), 1u);
  const game::Coin& coin = *all<game::Coin>()[0];
  EXPECT_EQ(coin.volume, 3);
  EXPECT_FALSE(coin.Placed);
  EXPECT_FALSE(all<game::Medicine>()[0]->Placed);
  loot.push_back(&coin);
  loot.push_back(all<game::Medicine>()[0]);
  EXPECT_EQ(named("DroppedDust"), 1);
  for (const eng::Component* item : loot) {
    EXPECT_EQ(item->gameObject().position(), kWhereItDies) << item->gameObject().name();
    EXPECT_EQ(item->gameObject().layer(), game::Layers::DroppedItem) << item->gameObject().name() << " is dropped";
  }
}

// An impulse of (5 × u, 5), u within ±0.5, on bodies of mass 1: up at 5 less the first step's
// fall, sideways by up to 2.5 to either side.
TEST_F(LootTest, DroppedCoinsAndMedicinePopUpAndDriftALittleToEitherSide) {
  start();
  std::vector<game::LaunchedPickup*> items;
  for (int i = 0; i < 40; ++i) {
    items.push_back(pickup<game::Coin>("Coin", {10, 3}, false, 1));
    items.push_back(pickup<game::Medicine>("Medicine", {-10, 3}, false));
  }
  game.step();
  std::set<bool> sides;
  float widest = 0;
  for (const game::LaunchedPickup* item : items) {
    const eng::Vec2 v = item->r->velocity();
    ASSERT_NEAR(v.y, 5 - 20 * 0.02f, 1e-3f) << item->gameObject().name();
    ASSERT_LE(std::abs(v.x), 2.5f + 1e-4f);
    widest = std::max(widest, std::abs(v.x));
    sides.insert(v.x > 0);
  }
  EXPECT_EQ(sides.size(), 2u) << "both sides";
  EXPECT_GT(widest, 1.5f) << "the drift spreads over the range";
}

/// A stand-in jewel of each kind (J's pickups are not there yet): a pickup and a mark.
class JewelCarrierTest : public LootTest {
 protected:
  static constexpr const char* kKinds[] = {"Ruby", "Diamond", "Sapphire", "Emerald"};

  JewelCarrierTest() {
    for (const char* kind : kKinds) {
      const std::string name = kind;
      weapon_test::defineTemplate(game, "Stand-in " + name, R"({"name": "Stand-in )" + name + R"(", "tag": "Item", "layer": 8})");
      weapon_test::defineTemplate(game, name + " Mark", R"({"name": ")" + name + R"( Mark",
          "components": [{"type": "SpriteRenderer", "sprite": "loot/coin"}]})");
    }
  }

  static std::string carrier() {
    std::string fields = R"(, {"type": "DROP_JEWEL", "spriteparent": "Sprite")";
    for (const char* kind : kKinds) {
      std::string lower = kind;
      lower[0] = static_cast<char>(std::tolower(lower[0]));
      fields += ", \"" + std::string(kind) + "\": \"" + kind + " Mark\", \"" + lower + "Prefab\": \"Stand-in " + kind + "\"";
    }
    return fields + "}";
  }
};

// Each carrier shows one jewel's mark on its sprite, the four kinds by chance; dying, it leaves
// that jewel as well as the coin its Drop rolls.
TEST_F(JewelCarrierTest, ACarrierShowsItsJewelAndLeavesItBesideItsLoot) {
  start();
  std::vector<game::EnemyHealth*> carriers;
  std::map<std::string, int> marked;
  for (int i = 0; i < 24; ++i) carriers.push_back(enemy({i - 12.0f, 3}, coinOnly(1), carrier(), R"({"name": "Sprite"})"));
  game.step();
  for (game::EnemyHealth* one : carriers) {
    const eng::GameObject& sprite = *one->gameObject().findChild("Sprite");
    ASSERT_EQ(sprite.childCount(), 1u) << "one mark on the sprite";
    const std::string mark = sprite.child(0)->name();
    ++marked[mark.substr(0, mark.find(' '))];
    EXPECT_EQ("Stand-in " + mark.substr(0, mark.find(' ')), one->gameObject().getComponent<game::DROP_JEWEL>()->prefab);
    one->hp = 0;
  }
  EXPECT_EQ(marked.size(), 4u) << "every kind comes up";
  game.step();
  int jewels = 0;
  for (const auto& [kind, count] : marked) {
    EXPECT_EQ(named("Stand-in " + kind), count) << kind;
    jewels += named("Stand-in " + kind);
  }
  EXPECT_EQ(jewels, 24);
  EXPECT_EQ(all<game::Coin>().size(), 24u) << "and the rolled loot";
}

}  // namespace
}  // namespace loot_test
