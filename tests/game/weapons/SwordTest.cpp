// The sword: one spin of 0.2 s per strike, the damage dealt once at its start, the direction
// alternating (clockwise first) or always clockwise, the interval counted from the spin's end,
// and the easing back to its rest pose.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/weapons/Sword.h"
#include "tests/game/weapons/MeleeFixture.h"

namespace {

using melee_test::Foe;
using melee_test::MeleeTest;

// Raw members without enclosing braces, so a case can append more, such as RightOnly. Equal min
// and max leave the damage roll no spread.
constexpr const char* kSword = R"("damage": {"min": 5, "max": 5}, "force": 2, "rate": 0.5, "distance": 3, "sound": "sounds/swing")";

// Signed turn by the shorter way, within -180 to 180 degrees, negative being clockwise: from 350
// to 10 gives 20, not -340.
float turned(float from, float to) { return std::remainder(to - from, 360.0f); }

TEST_F(MeleeTest, SwordStrikesOncePerSpinOf02SecondsAlternatingUnlessRightOnly) {
  struct Case {
    const char* fields;
    std::vector<int> directions;  // -1 clockwise
  };
  const Case cases[] = {{"", {-1, 1, -1}}, {R"(, "RightOnly": true)", {-1, -1, -1}}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    eng::GameObject* object = weapon("Sword", 6, {x += 50, 0}, std::string(kSword) + c.fields);
    const game::Sword* sword = object->getComponent<game::Sword>();
    Foe* enemy = foe({x + 1, 0});
    std::vector<int> directions;
    double lastEnd = -1;
    while (directions.size() < c.directions.size()) {
      ASSERT_TRUE(game.stepUntil([&] { return sword->attacking(); }, 100));
      const double start = now();
      if (lastEnd >= 0) {
        EXPECT_NEAR(start - lastEnd, 0.5, 0.03) << "the interval counts from the spin's end";
      }
      ASSERT_EQ(enemy->hits.size(), directions.size() + 1) << "the damage lands as the spin starts";
      const float from = object->rotation();
      // A full turn in 0.2 s at 60 frames a second averages 30 degrees a frame. That is well short
      // of 180, so the sign after one step still tells the direction.
      game.step();
      directions.push_back(turned(from, object->rotation()) < 0 ? -1 : 1);
      ASSERT_TRUE(game.stepUntil([&] { return !sword->attacking(); }, 100));
      lastEnd = now();
      // The start and end are seen only at frame ends, so the tolerance is a little over one frame
      // of 1/60 s.
      EXPECT_NEAR(lastEnd - start, 0.2, 0.021) << "one spin";
    }
    EXPECT_EQ(directions, c.directions);
    EXPECT_EQ(enemy->hits.size(), 3u) << "one hit per strike, however long the spin";
    EXPECT_EQ(additionals(*object), 3);
    EXPECT_EQ(sounds->count("swing"), 3);
    // Emptied so that the next case counts its own three swings from zero.
    sounds->queued.clear();
    engine().destroy(object);
    game.step();
  }
}

TEST_F(MeleeTest, SwordEasesBackToPointingUpTheShorterWay) {
  for (float from : {0.0f, 200.0f}) {
    eng::GameObject* object = weapon("Sword", 6, {0, 0}, kSword);
    object->setRotation(from);
    game.step();
    const float firstStep = turned(from, object->rotation());
    // Up is 90 degrees: from 0 the shorter way is +90, from 200 it is -110, so the first step must
    // be positive and then negative.
    EXPECT_EQ(firstStep > 0, from < 90 || from > 270) << "from " << from;
    game.stepSeconds(2);
    EXPECT_NEAR(turned(90, object->rotation()), 0, 0.5f) << "from " << from;
    engine().destroy(object);
  }
}

}  // namespace
