// A stage change sweeps enemies without their death, so they leave no loot, and sweeps the loot
// of an enemy that dies in the very frame of the sweep as well.
#include <gtest/gtest.h>

#include <string>

#include "game/core/RunTally.h"
#include "game/enemies/Drop.h"
#include "game/enemies/DropJewel.h"
#include "game/items/Coin.h"
#include "game/items/Medicine.h"
#include "game/weapons/DroppedItem.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/weapons/WeaponCatalogue.h"

namespace loot_test {
namespace {

class LootSweepTest : public flowtest::FlowTest {
 protected:
  LootSweepTest() {
    weapon_test::defineTemplate(game, "Stand-in Jewel", R"({"name": "Stand-in Jewel", "tag": "Item", "layer": 8})");
  }

  /// A flow test's enemy that drops a weapon, medicine, dust, a coin and a jewel for sure.
  game::EnemyHealth* looter(const std::string& name, eng::Vec2 at, int hp) {
    game::EnemyHealth* health = enemy(name, at, hp);
    auto* drop = health->gameObject().addComponent<game::Drop>();
    drop->dropPrefab = "DroppedItem";
    drop->medicinePrefab = "Medicine";
    drop->dustPrefab = "DroppedDust";
    drop->coinPrefab = "Coin";
    drop->item = {{"Bronze Sword", 100}};
    drop->medicinedropRate = 100;
    drop->Coindroprate = 100;
    drop->dropfixrate = 1;
    drop->isDropDust = true;
    auto* jewel = health->gameObject().addComponent<game::DROP_JEWEL>();
    jewel->rubyPrefab = jewel->diamondPrefab = jewel->sapphirePrefab = jewel->emeraldPrefab = "Stand-in Jewel";
    return health;
  }

  /// Every piece of loot lying in the scene: the gift and the stage's placed weapons aside.
  int loot() {
    int pieces = 0;
    engine().forEachObject([&pieces](eng::GameObject& o) {
      if (o.destroyed()) return;
      const auto* weapon = o.getComponent<game::DroppedItem>();
      pieces += (weapon && !weapon->Placed_Weapon) || o.getComponent<game::Coin>() || o.getComponent<game::Medicine>() ||
                o.name() == "DroppedDust" || o.name() == "Stand-in Jewel";
    });
    return pieces;
  }
  int killed() { return engine().get<game::RunTally>()->killed; }
};

// An enemy awake in view and one switched off far away with no hit points left: both go without
// dying and leave nothing. One that dies afterwards shows what they would have left.
TEST_F(LootSweepTest, SweptEnemiesLeaveNoLoot) {
  open("inGame");
  looter("awake slime", {3, 1}, 12);
  game::EnemyHealth* asleep = looter("sleeping slime", {80, 1}, 12);
  game.step(2);
  ASSERT_FALSE(asleep->gameObject().activeSelf());
  asleep->hp = 0;
  manager().SetStage(1, true);
  waitForLoad();
  EXPECT_EQ(loot(), 0);

  looter("doomed slime", {3, 1}, 0);
  game.step();
  EXPECT_EQ(loot(), 5) << "a weapon, a medicine, dust, a coin and the jewel";
}

// The sweep comes in the frame that places the next stage, some frames into the black. An enemy
// dying in that frame dies before it (its update comes before the load's sequence): the loot it
// makes then is fresh, on the swept layer, and goes with the old stage. One dies in every frame
// of the load up to the sweep, so one dies in the sweep's own frame.
TEST_F(LootSweepTest, LootMadeInTheFrameOfTheSweepIsSweptToo) {
  open("inGame");
  const eng::ObjectRef oldStage{manager().currentlyStage.get()};
  manager().SetStage(1, true);
  ASSERT_TRUE(game.stepUntil([this] { return manager().loading->gameObject().activeSelf(); }));
  int doomed = 0;
  const int killedBefore = killed();
  for (int frame = 0; oldStage && frame < 120; ++frame, ++doomed) {
    looter("doomed slime", {3, 1}, 0);
    game.step();
  }
  EXPECT_FALSE(oldStage) << "the old stage was swept";
  EXPECT_GT(doomed, 1) << "the stage is placed some frames after the loading caption";
  EXPECT_EQ(killed(), killedBefore + doomed) << "every doomed enemy died, the last in the sweep's frame";
  EXPECT_EQ(loot(), 0);
  waitForLoad();
  EXPECT_EQ(loot(), 0);
}

}  // namespace
}  // namespace loot_test
