// The bow: its fan of whole-degree turns, every arrow aimed at the target's position from the
// unturned muzzle with the bow's rotation, one sound per volley, and the 10 s end it asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/weapons/RangedFixture.h"

namespace {

using ranged_test::RangedTest;
using ranged_test::Shot;

// Records the first volley for each line count and compares turns, aim, muzzle and sound. The logs
// are emptied before each bow is made, and bow and foe are destroyed after it, so one case cannot
// add to the next.
TEST_F(RangedTest, BowFansItsVolleyInWholeDegreesAimedAtTheTargetWithOneSound) {
  struct Case {
    int line;
    std::vector<float> fixdirs;
  };
  // The first turn is half the fan's width cut to a whole number, and the rest step down by 5: for
  // 4 arrows, 15 / 2 gives 7, then 2, -3 and -8.
  const Case cases[] = {{1, {0}}, {2, {2, -3}}, {3, {5, 0, -5}}, {4, {7, 2, -3, -8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    shots.clear();
    sounds->queued.clear();
    eng::GameObject* bow =
        weapon("Bow", 6, {0, 0},
               R"("rate": 0.5, "lineAngular": 5, "RelativeShotPos": [0, 0.5], "projectile": "TestShot",)"
               R"( "sound": "sounds/swing", "line": )" +
                   std::to_string(c.line));
    melee_test::Foe* enemy = foe({6, -1});
    ASSERT_TRUE(stepUntilShot());
    EXPECT_EQ(fixdirs(), c.fixdirs);
    for (const Shot& s : shots) {
      EXPECT_EQ(s.target, enemy->gameObject().position());
      EXPECT_EQ(s.position, eng::Vec2(0, 0.5f)) << "the bow's muzzle does not turn with it";
      EXPECT_FLOAT_EQ(s.rotation, bow->rotation());
    }
    // The foe lies below the bow, so aiming straight at it would give a negative angle.
    EXPECT_GT(bow->rotation(), 5) << "it turns up toward the lob";
    EXPECT_EQ(sounds->count("swing"), 1);
    engine().destroy(bow);
    engine().destroy(&enemy->gameObject());
    step();
  }
}

TEST_F(RangedTest, BowArrowsEndAfterTenSecondsWhateverTheirOwnLifetime) {
  weapon("Bow", 6, {0, 0}, R"("rate": 100, "projectile": "TestShot")");
  foe({5, 0});
  ASSERT_TRUE(stepUntilShot(6000));
  const Shot arrow = shots.front();
  // The two waits, 9.9 s and then 0.2 s, bracket the 10 s mark.
  stepSeconds(9.9);
  EXPECT_TRUE(arrow.object);
  stepSeconds(0.2);
  EXPECT_FALSE(arrow.object) << "the template's own lifetime is 30 s";
}

}  // namespace
