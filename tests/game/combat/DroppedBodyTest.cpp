/*
 * Lets a dropped body fall until it is destroyed and checks its path, its shrinking and its
 * duration. fall() steps the game frame by frame and keeps an entry whenever the body has changed,
 * so the length of the path equals the number of fall steps. The tests then compare that path with
 * the motion worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "game/combat/DroppedBody.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

/// The body's path, one entry per step of its fall: where it stood and its scale.
struct Path {
  std::vector<eng::Vec2> positions;
  std::vector<eng::Vec2> scales;
  double seconds = 0;  // until it was gone
};

class DroppedBodyTest : public combat_test::CombatTest {
 protected:
  Path fall(float size) {
    eng::GameObject* body = engine().instantiate("PlayerBody", {4, 1});
    // Only x takes the sign, as on a character mirrored to face left; the last test shows the body
    // then applying it to y too.
    body->setLocalScale({size, std::abs(size)});
    eng::ObjectRef alive{body};
    Path path;
    const double begun = engine().time().time();
    for (int frame = 0; alive && frame < 1000; ++frame) {
      game.step();
      // The step may have destroyed the body, so the pointer must not be read before this check.
      if (!alive) break;
      // A frame is shorter than a fall step of 0.04 s, so frames in which nothing moved are left
      // out.
      if (path.scales.empty() || body->localScale() != path.scales.back() ||
          body->position() != path.positions.back()) {
        path.positions.push_back(body->position());
        path.scales.push_back(body->localScale());
      }
    }
    EXPECT_FALSE(alive) << "the body goes once it has shrunk away";
    path.seconds = engine().time().time() - begun;
    return path;
  }
};

TEST_F(DroppedBodyTest, HopsFallsAndShrinksAwayInSeventySixSteps) {
  const Path path = fall(2);
  ASSERT_EQ(path.positions.size(), 76u);
  // A step every 0.04 s of game time, each wait ending at the first frame it is due.
  EXPECT_GE(path.seconds, 76 * 0.04 - 1e-6);
  EXPECT_LE(path.seconds, 76 * (0.04 + 1.0 / 60));
  EXPECT_EQ(path.scales.front(), (eng::Vec2{2, 2})) << "the first step shows the full size";
  // The size drops by 1/75 per step, so the entry before the last has 1/75, about 0.0133, of the
  // full size.
  EXPECT_NEAR(path.scales[74].x, 2 * 0.0133f, 0.001f);
  EXPECT_NEAR(path.scales.back().x, 0, 0.001f) << "the last step shows it at almost nothing";
  const float drift = path.positions.back().x - 4;
  EXPECT_LE(std::abs(drift), 76 * 0.04f) << "sideways by at most 0.04 a step";
  const auto top = std::max_element(path.positions.begin(), path.positions.end(),
                                    [](eng::Vec2 a, eng::Vec2 b) { return a.y < b.y; });
  // Rising 4.8, 4.6, … × 0.04 for 24 steps peaks 2.4 above the start.
  EXPECT_NEAR(top - path.positions.begin(), 23.5, 0.5);
  EXPECT_NEAR(top->y, 1 + 2.4f, 0.01f);
  // Step n moves by 0.04 × (5 - 0.2n). Summed over 76 steps that is about -8.21, so the body ends
  // near y = -7.21.
  EXPECT_NEAR(path.positions.back().y, 1 + 0.04f * (76 * 5 - 0.2f * 76 * 77 / 2), 0.05f);
  for (std::size_t i = 1; i < path.scales.size(); ++i) EXPECT_LT(path.scales[i].x, path.scales[i - 1].x);
}

TEST_F(DroppedBodyTest, ABodyFacingLeftIsMirroredAndUpsideDown) {
  const Path path = fall(-1);
  ASSERT_EQ(path.scales.size(), 76u);
  for (const eng::Vec2 scale : path.scales) {
    EXPECT_LT(scale.x, 0);
    EXPECT_EQ(scale.y, scale.x) << "both axes take the signed size";
  }
  EXPECT_EQ(path.scales.front(), (eng::Vec2{-1, -1}));
}

}  // namespace
