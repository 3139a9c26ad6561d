// The four walking kinds side by side: each row is how one kind hunts, leaps or jumps, steers in
// the air, faces an intent straight up or down, and takes a push in mid-air.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/game/enemies/WalkerFixture.h"

namespace {

using walker_test::WalkerTest;

struct Kind {
  const char* name;
  const char* fields;
  bool leapsAtTargetAside;   // from the ground, once the interval has run out
  bool jumpsAtTargetAbove;   // standing still under a target two units up
  bool steersInTheAir;       // its velocity is written in the air too
  const char* facingStraightUp;  // the state shown for an intent with x == 0
  bool pushedAtOnceInTheAir;
};

const Kind kKinds[] = {
    {"Hopper", R"("power": 8, "interval": 1)", true, false, false, "Move_R", true},
    {"Jumper", R"("power": 8, "interval": 1)", false, true, true, "Move_L", false},
    {"Sniper", R"("power": 8, "interval": 1, "shotdistance": 1)", false, true, true, "Move_L", false},
    {"Tardy", "", false, false, true, "Move_R", false},
};

class WalkerKindsTest : public WalkerTest {
 protected:
  /// A walker standing on its own stretch of ground at x, with a target at the offset.
  game::Walker* standing(const Kind& kind, float x, eng::Vec2 targetOffset) {
    floor(0, 40, 0, x);
    game::Walker* w = walker(kind.name, {x, 0.4f}, kind.fields);
    target(eng::Vec2{x, 0.4f} + targetOffset);
    return w;
  }
  /// The greatest upward speeds of the walkers over the seconds.
  std::vector<float> topRise(const std::vector<game::Walker*>& walkers, double seconds) {
    std::vector<float> top(walkers.size(), 0.0f);
    for (double t = 0; t < seconds; t += 0.02) {
      game.step();
      for (std::size_t i = 0; i < walkers.size(); ++i) top[i] = std::max(top[i], body(*walkers[i]).velocity().y);
    }
    return top;
  }
};

TEST_F(WalkerKindsTest, EachKindLeapsAndJumpsByItsOwnRule) {
  float x = 0;
  for (const Kind& kind : kKinds) {
    game::Walker* aside = standing(kind, x += 100, {8, 0});
    game::Walker* below = standing(kind, x += 100, {0, 2});
    EXPECT_EQ(topRise({aside, below}, 0.9), (std::vector<float>{0, 0})) << kind.name << ": nobody leaps before the interval";
    EXPECT_NEAR(aside->intent().x, 1.0f, 1e-3) << kind.name << ": hunting heads for the target";
    const float vxBefore = body(*aside).velocity().x;
    const std::vector<float> rise = topRise({aside, below}, 0.3);
    EXPECT_EQ(rise[0] > 1, kind.leapsAtTargetAside) << kind.name << " at a target aside";
    if (kind.leapsAtTargetAside) {
      EXPECT_GT(body(*aside).velocity().x, vxBefore) << kind.name << ": leaps toward it";
    }
    EXPECT_EQ(rise[1] > 1, kind.jumpsAtTargetAbove) << kind.name << " under a target above";
  }
}

TEST_F(WalkerKindsTest, EachKindSteersFacesAndTakesPushesInTheAirByItsRow) {
  float x = 0;
  for (const Kind& kind : kKinds) {
    game::Walker* flying = walker(kind.name, {x += 100, 20}, kind.fields);
    body(*flying).setVelocity({0, 5});
    target({x + 8, 20});
    game::Walker* upright = walker(kind.name, {x += 100, 20}, kind.fields);
    target({x, 25});
    game.step(3);
    ASSERT_NE(body(*flying).velocity().y, 0.0f) << kind.name << " is in the air";
    EXPECT_EQ(body(*flying).velocity().x != 0, kind.steersInTheAir) << kind.name;
    EXPECT_EQ(facing(*upright), kind.facingStraightUp) << kind.name;

    const eng::Vec2 before = body(*flying).velocity();
    flying->KnockBack({10, 0});
    const eng::Vec2 change = body(*flying).velocity() - before;
    if (kind.pushedAtOnceInTheAir) {
      EXPECT_NEAR(change.x, 2.0f, 1e-4) << kind.name << ": an impulse of a fifth of the push, mass 1";
      EXPECT_EQ(flying->push(), (eng::Vec2{})) << kind.name;
    } else {
      EXPECT_EQ(change, (eng::Vec2{})) << kind.name;
      EXPECT_EQ(flying->push(), (eng::Vec2{10, 0})) << kind.name << ": kept for the next physics steps";
    }
  }
}

TEST_F(WalkerKindsTest, AJumperJumpsInMidAirAtATargetHighAboveAndCloseAside) {
  struct Case {
    eng::Vec2 offset;
    bool jumps;
  };
  const Case cases[] = {{{2, 4}, true}, {{-4.5f, 3.5f}, true}, {{2, 2.9f}, false}, {{5, 4}, false}, {{2, -4}, false}};
  float x = 0;
  for (const Case& c : cases) {
    // Sinking slowly with gravity off: never at rest, so only the target above can start a jump.
    game::Walker* w = walker("Jumper", {x += 100, 20}, R"("speed": 0, "power": 8, "interval": 1)", R"("gravityScale": 0)");
    body(*w).setVelocity({0, -1});
    eng::GameObject* t = target(w->gameObject().position() + c.offset);
    float top = -1;
    for (int frame = 0; frame < 75; ++frame) {
      t->setPosition(w->gameObject().position() + c.offset);
      game.step();
      top = std::max(top, body(*w).velocity().y);
      if (frame < 45) {
        ASSERT_LT(top, 0.0f) << c.offset.x << "," << c.offset.y << ": not before the interval";
      }
    }
    EXPECT_EQ(top > 5, c.jumps) << c.offset.x << "," << c.offset.y;
  }
}

TEST_F(WalkerKindsTest, ASniperClosesInThenHaltsWithinItsShotDistance) {
  floor(0);
  game::Walker* w = walker("Sniper", {0, 0.4f}, R"("shotdistance": 4, "power": 8, "interval": 100)");
  eng::GameObject* t = target({9, 0.4f});
  game.step(10);
  EXPECT_NEAR(body(*w).velocity().x, 3.0f, 1e-4) << "approaching at full speed";
  game.stepSeconds(3);
  const float gap = t->position().x - w->gameObject().position().x;
  EXPECT_LE(gap, 4.0f);
  EXPECT_GT(gap, 3.0f) << "the intent fades over a few frames";
  EXPECT_LT(w->intent().x, 0.01f);
  EXPECT_GT(w->intent().x, 0.0f) << "fading, never turning";
  EXPECT_EQ(facing(*w), "Move_R");
}

}  // namespace
