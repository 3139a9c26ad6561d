// The axe: an attack of `raw` spins of 0.5 s, each with its own hit, "Additional" and sound,
// all turning one way; the way alternates per attack and the next attack waits `rate` after
// the last spin.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/weapons/Axe.h"
#include "tests/game/weapons/MeleeFixture.h"

namespace {

using melee_test::Foe;
using melee_test::MeleeTest;

TEST_F(MeleeTest, AxeAttackIsRawSpinsOfHalfASecondEachHittingOnceTurningOneWayPerAttack) {
  eng::GameObject* object = weapon(
      "Axe", 6, {0, 0},
      R"("damage": {"min": 5, "max": 5}, "force": 2, "rate": 1, "distance": 3, "sound": "sounds/swing", "raw": 3)");
  const game::Axe* axe = object->getComponent<game::Axe>();
  Foe* enemy = foe({1, 0});
  double lastEnd = -1;
  for (int direction : {-1, 1, -1}) {
    SCOPED_TRACE(direction);
    const std::size_t hitsBefore = enemy->hits.size();
    const int additionalsBefore = additionals(*object);
    const int soundsBefore = sounds->count("swing");
    ASSERT_TRUE(game.stepUntil([&] { return axe->attacking(); }, 200));
    const double start = now();
    if (lastEnd >= 0) {
      EXPECT_NEAR(start - lastEnd, 1.0, 0.03) << "the next attack waits a full rate";
    }
    float turn = 0;
    for (float from = object->rotation(); axe->attacking(); from = object->rotation()) {
      game.step();
      turn += std::remainder(object->rotation() - from, 360.0f);
    }
    lastEnd = now();
    EXPECT_NEAR(lastEnd - start, 1.5, 0.05) << "three spins of 0.5 s";
    EXPECT_NEAR(turn, 3 * 360.0f * static_cast<float>(direction), 40) << "all spins of one attack turn one way";
    ASSERT_EQ(enemy->hits.size(), hitsBefore + 3) << "one hit per spin";
    EXPECT_NEAR(enemy->hits[hitsBefore + 1] - enemy->hits[hitsBefore], 0.5, 0.03);
    EXPECT_NEAR(enemy->hits[hitsBefore + 2] - enemy->hits[hitsBefore + 1], 0.5, 0.03);
    EXPECT_EQ(additionals(*object) - additionalsBefore, 3);
    EXPECT_EQ(sounds->count("swing") - soundsBefore, 3);
  }
}

}  // namespace
