// The gun: fans and parallel lines, bursts of volleys `rawTime` apart that follow the target and
// stop when it is gone, one sound per projectile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/weapons/RangedFixture.h"

namespace {

using ranged_test::RangedTest;
using ranged_test::Shot;

TEST_F(RangedTest, GunSpreadsAFanOrParallelLinesAroundTheTargetPlusFixPos) {
  struct Case {
    const char* fields;
    std::vector<float> fixdirs;
    std::vector<float> aimHeights;  // above the target's
  };
  // Results run from the top line down. An odd count is centred on the aim; an even one is not:
  // two parallel lines lie at 0 and -1, and the two-line fan turns by 2 and -3 degrees, five
  // apart.
  const Case cases[] = {
      {R"("line": 3, "lineDif": [0, 1])", {0, 0, 0}, {1, 0, -1}},
      {R"("line": 2, "lineDif": [0, 1])", {0, 0}, {0, -1}},
      {R"("line": 3, "lineAngular": 10)", {10, 0, -10}, {0, 0, 0}},
      {R"("line": 2)", {2, -3}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // The shots recorded for one case would otherwise be counted in the next one's angles and
    // heights.
    shots.clear();
    eng::GameObject* gun = weapon(
        "Gun", 6, {0, 0}, std::string(R"("rate": 0.5, "fixPos": [0.5, 0.25], "projectile": "TestShot", )") + c.fields);
    melee_test::Foe* enemy = foe({6, 2});
    ASSERT_TRUE(stepUntilShot());
    EXPECT_EQ(fixdirs(), c.fixdirs);
    std::vector<float> heights;
    for (const Shot& s : shots) {
      EXPECT_FLOAT_EQ(s.target.x, 6.5f);
      heights.push_back(s.target.y - 2.25f);
    }
    EXPECT_EQ(heights, c.aimHeights);
    // Both must go before the next case, or the old gun would add its own shots and the old enemy
    // could be aimed at.
    engine().destroy(gun);
    engine().destroy(&enemy->gameObject());
    step();
  }
}

TEST_F(RangedTest, GunBurstFiresRawVolleysRawTimeApartFollowingTheTargetWithASoundPerProjectile) {
  weapon("Gun", 6, {0, 0},
         R"("rate": 5, "line": 2, "raw": 3, "rawTime": 0.1, "projectile": "TestShot", "sound": "sounds/swing")");
  melee_test::Foe* enemy = foe({6, 0});
  ASSERT_TRUE(stepUntilShot());
  std::vector<double> times{shots.back().time};
  for (int volley = 1; volley < 3; ++volley) {
    // Raised by one between volleys, so a burst that kept its first aim would show 0 instead of 1
    // and 2 below.
    enemy->gameObject().setPosition({6, static_cast<float>(volley)});
    ASSERT_TRUE(stepUntilShot(20));
    times.push_back(shots.back().time);
  }
  // Runs on past the third volley, so that a fourth would show up in the count.
  step(30);
  ASSERT_EQ(shots.size(), 6u) << "three volleys of two";
  for (int volley = 0; volley < 3; ++volley) {
    EXPECT_NEAR(times[volley] - times[0], 0.1 * volley, 0.001);
    EXPECT_EQ(shots[2 * volley].target.y, static_cast<float>(volley)) << "each volley aims where the target is then";
  }
  EXPECT_EQ(sounds->count("swing"), 6);
}

TEST_F(RangedTest, GunBurstStopsWhenItsTargetIsGone) {
  weapon("Gun", 6, {0, 0}, R"("rate": 5, "raw": 3, "rawTime": 0.1, "projectile": "TestShot")");
  melee_test::Foe* enemy = foe({6, 0});
  ASSERT_TRUE(stepUntilShot());
  // Gone after the first of three volleys: the two still due must not be fired.
  engine().destroy(&enemy->gameObject());
  step(30);
  EXPECT_EQ(shots.size(), 1u);
}

}  // namespace
