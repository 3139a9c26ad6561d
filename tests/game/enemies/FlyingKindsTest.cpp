// The flying and swimming kinds: the flier's height probes and its refusal to dive into water,
// the bomber's whole-unit height band, the botfly's wall bounces, speed limit and ignoreObject,
// the fish's heading as it splashes in and its leap out, and Look's facing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/enemies/BotFly.h"
#include "game/enemies/Fish.h"
#include "game/enemies/Flier.h"
#include "tests/game/enemies/WalkerFixture.h"

namespace walker_test {
namespace {

using eng::Vec2;

// Without gravity, the vertical motion the tests measure comes from the enemy's own steering.
constexpr const char* kFloating = R"("gravityScale": 0)";
constexpr const char* kSmallBall = R"("type": "CircleCollider", "radius": 0.2, "friction": 0)";

class FlyingTest : public WalkerTest {
 protected:
  // Also makes the "Bomber" kind, which is reached through game::Flier too. The result is null if
  // the enemy could not be made, so each test asserts it before use.
  game::Flier* flier(const std::string& kind, Vec2 at, int height = 4) {
    eng::GameObject* made = enemy(kind, at,
                                  R"("FlyingHeight": )" + std::to_string(height) +
                                      R"(, "FightDistance": 20, "MoveSpeed": 3)",
                                  kFloating);
    return made ? made->getComponent<game::Flier>() : nullptr;
  }
  game::BotFly* botfly(Vec2 at, const std::string& fields) {
    eng::GameObject* made = enemy("BotFly", at, R"("FlyingHeight": 2, "MoveSpeed": 5, )" + fields, kFloating, 7, kSmallBall);
    return made ? made->getComponent<game::BotFly>() : nullptr;
  }
  // Fish are made without kFloating, because the splash and leap tests need gravity to pull them
  // down into the pool.
  game::Fish* fish(Vec2 at, int speed) {
    eng::GameObject* made = enemy("Fish", at, R"("Speed": )" + std::to_string(speed), "", 7, kSmallBall);
    return made ? made->getComponent<game::Fish>() : nullptr;
  }
  /// A wall whose left face is at x.
  eng::GameObject* wall(float x) {
    eng::GameObject* o = engine().createObject("Wall");
    // The box is 1 wide and centred on its object, so wall(1) sits at x 1.5 and spans 1 to 2.
    o->setPosition({x + 0.5f, 0});
    o->addComponent<eng::BoxCollider>()->setSize({1, 20});
    return o;
  }
};

TEST_F(FlyingTest, AFlierDriftsBetweenOneAndOneAndAHalfFlyingHeightsSinkingAboveAndClimbingBelow) {
  struct Case {
    float height;  // above the floor, in flying heights of 4
    float intentY;  // 0: the drift's own vertical part
  };
  // With a flying height of 4 the drift band is 4 to 6. The cases start at 4.8 inside it, 6.4
  // above it and 2 below it.
  for (const Case& c : {Case{1.2f, 0}, Case{1.6f, -0.2f}, Case{0.5f, 0.2f}}) {
    SCOPED_TRACE(c.height);
    eng::GameObject* ground = floor(0);
    game::Flier* f = flier("Flier", {0, 4 * c.height});
    ASSERT_NE(f, nullptr);
    game.step();
    // Here 0 is a marker, not an expected value: the drift chooses its own vertical part, and
    // exactly 0.2 up or down would mean it was climbing or sinking.
    if (c.intentY == 0) {
      EXPECT_LE(std::abs(f->intent().y), 0.2f);
      EXPECT_NE(std::abs(f->intent().y), 0.2f) << "neither sinking nor climbing";
    } else {
      EXPECT_FLOAT_EQ(f->intent().y, c.intentY);
    }
    // The first step settles the intent and this one lets the body take it up: an intent of 0.2 at
    // MoveSpeed 3 gives a velocity of 0.6.
    game.step();
    EXPECT_NEAR(body(*f).velocity().y, f->intent().y * 3, 1e-4) << "at MoveSpeed";
    engine().destroy(&f->gameObject());
    engine().destroy(ground);
    game.step();
  }
}

TEST_F(FlyingTest, AFlierHuntingATargetUnderWaterStopsWithinOneUnitOfTheSurface) {
  pool({0, -2}, {40, 4});  // its surface at 0
  target({4, -2});
  game::Flier* f = flier("Flier", {0, 4});
  ASSERT_NE(f, nullptr);
  game.stepSeconds(1);
  EXPECT_GT(f->intent().x, 0.5f) << "it keeps going for the target sideways";
  game.stepSeconds(2);
  EXPECT_FALSE(f->inWater());
  // The two bounds work together: the lower one fails if it dives on toward the target at -2, the
  // upper one if it stays up near its start at 4.
  EXPECT_GT(f->gameObject().position().y, 0.9f);
  EXPECT_LT(f->gameObject().position().y, 1.0f) << "it came down to the surface";
}

TEST_F(FlyingTest, ABomberRisesBelowAndSinksAboveItsWholeUnitBandOverTheTarget) {
  // FlyingHeight 4: the band is 4 * 4 / 5 = 3 to 4 * 6 / 5 = 4 above the target.
  struct Case {
    float above;
    int heading;  // +1 rises, 0 holds, -1 descends
  };
  target({5, 0});
  // Integer division makes the band 16 / 5 = 3 to 24 / 5 = 4, where fractions would give 3.2 to
  // 4.8. Both ends belong to it, so 3 and 4 hold while 2.9 rises and 4.1 descends.
  for (const Case& c : {Case{2.9f, 1}, Case{3, 0}, Case{4, 0}, Case{4.1f, -1}}) {
    SCOPED_TRACE(c.above);
    game::Flier* b = flier("Bomber", {0, c.above});
    ASSERT_NE(b, nullptr);
    game.step();
    // The target is 5 to the side and c.above below, so at 2.9 the sideways part is 5 / 5.78,
    // about 0.865.
    EXPECT_NEAR(b->intent().x, 5 / std::hypot(5.0f, c.above), 1e-5) << "the direction's sideways part";
    const float y = b->intent().y;
    // The difference of the two comparisons is the sign of y: 1, 0 or -1. Holding therefore means
    // exactly 0, not merely something small.
    EXPECT_EQ((y > 0) - (y < 0), c.heading) << y;
    EXPECT_LT(std::abs(y), 0.2f) << "eased toward 0.2";
    engine().destroy(&b->gameObject());
    game.step();
  }
}

TEST_F(FlyingTest, AChargingBotFlyMirrorsItsVelocityOffAWallAndTurnsAlongItUnlessItIgnoresObjects) {
  for (bool ignoring : {false, true}) {
    SCOPED_TRACE(ignoring);
    eng::GameObject* stop = wall(1);
    eng::GameObject* prey = target({4, 0});
    // The ball's right edge starts at 0.3 + 0.2 = 0.5, half a unit short of the wall's face at 1.
    game::BotFly* b = botfly({0.3f, 0}, R"("FightDistance": 10, "ignoreObject": )" + std::string(ignoring ? "true" : "false"));
    ASSERT_NE(b, nullptr);
    body(*b).setVelocity({3, 1});
    game.step();
    const Vec2 v = body(*b).velocity();
    // An upright face reverses only the x part, so (3, 1) becomes (-3, 1) and the rotation about
    // 161.6 degrees. When it ignores objects, the velocity stays and the rotation is about 18.4.
    EXPECT_NEAR(v.x, ignoring ? 3 : -3, 1e-4);
    EXPECT_NEAR(v.y, 1, 1e-4);
    EXPECT_NEAR(b->gameObject().rotation(), std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>, 1e-3);
    EXPECT_EQ(facing(*b), "Move_R") << "turned, it always shows its right side";
    for (eng::GameObject* o : {&b->gameObject(), prey, stop}) engine().destroy(o);
    game.step();
  }
}

TEST_F(FlyingTest, AWanderingBotFlyMirrorsItsIntentOffAWall) {
  // Ground close below keeps the botfly from sinking, which would replace the vertical part of the
  // intent compared at the end.
  floor(-0.5f);
  wall(1);
  target({-30, 0});  // out of its FightDistance
  game::BotFly* b = botfly({0, 0}, R"("FightDistance": 10)");
  ASSERT_NE(b, nullptr);
  game.step();
  const Vec2 before = b->intent();
  // An intent of 0 would equal its own mirror image and prove nothing.
  ASSERT_NE(before.x, 0);
  // The wander may point either way, so the push supplies the motion toward the wall.
  b->KnockBack({5, 0});  // toward the wall
  game.step();
  EXPECT_FLOAT_EQ(b->intent().x, -before.x);
  EXPECT_FLOAT_EQ(b->intent().y, before.y);
}

TEST_F(FlyingTest, ABotFlyWithoutGroundBelowSinksUnlessItIgnoresObjects) {
  for (bool ignoring : {false, true}) {
    SCOPED_TRACE(ignoring);
    game::BotFly* b = botfly({0, 0}, R"("FightDistance": 10, "ignoreObject": )" + std::string(ignoring ? "true" : "false"));
    ASSERT_NE(b, nullptr);
    bool sank = false;
    for (int frame = 0; frame < 30; ++frame) {
      game.step();
      // One frame with the exact sinking intent is enough for the normal botfly, while the one
      // that ignores objects must show it in none of the 30.
      sank = sank || b->intent().y == -0.2f;
    }
    EXPECT_EQ(sank, !ignoring);
    engine().destroy(&b->gameObject());
    game.step();
  }
}

TEST_F(FlyingTest, AChargingBotFlyNeverOutrunsMoveSpeedSeventyPercentOfItInWater) {
  for (bool wet : {false, true}) {
    SCOPED_TRACE(wet);
    eng::GameObject* water = wet ? pool({0, 0}, {200, 20}) : nullptr;
    eng::GameObject* prey = target({60, 0});
    game::BotFly* b = botfly({0, 0}, R"("FightDistance": 100, "ignoreObject": true)");
    ASSERT_NE(b, nullptr);
    // Seventy percent of the MoveSpeed of 5 is 3.5.
    const float limit = wet ? 3.5f : 5;
    float fastest = 0;
    for (int frame = 0; frame < 100; ++frame) {
      game.step();
      fastest = std::max(fastest, body(*b).velocity().length());
    }
    EXPECT_LE(fastest, limit + 1e-4f);
    // The upper bound alone would pass a botfly that hardly moves, so it must also end above 4.75
    // in air or 3.325 in water.
    EXPECT_GT(body(*b).velocity().length(), 0.95f * limit) << "the force brought it up to its limit";
    // There is no pool in the dry pass, so water is null there and must be skipped.
    for (eng::GameObject* o : {&b->gameObject(), prey, water})
      if (o) engine().destroy(o);
    game.step();
  }
}

TEST_F(FlyingTest, AChargingBotFlyTakesAPushAtOnceUnclamped) {
  target({5, 0});
  game::BotFly* b = botfly({0, 0}, R"("FightDistance": 10, "ignoreObject": true, "stability": 0.5)");
  ASSERT_NE(b, nullptr);
  game.step();
  const float before = body(*b).velocity().x;
  b->KnockBack({80, 0});
  // Half of 80 is added inside KnockBack itself, with no step in between. The result is far beyond
  // the MoveSpeed of 5, so the speed limit has not cut it.
  EXPECT_NEAR(body(*b).velocity().x, before + 40, 1e-3);
  // The push went straight into the velocity, so none is left over to be applied a second time.
  EXPECT_EQ(b->push(), Vec2{});
}

TEST_F(FlyingTest, AFishSplashingInKeepsItsHeading) {
  pool({0, -2}, {20, 4});
  game::Fish* f = fish({0, 1}, 0);  // a Speed of 0 holds the heading it comes in with
  ASSERT_NE(f, nullptr);
  body(*f).setVelocity({2, -4});
  // Stops at the first frame in the water, so the heading is compared with the velocity it came in
  // with.
  for (int frame = 0; frame < 100 && !f->inWater(); ++frame) game.step();
  ASSERT_TRUE(f->inWater());
  const Vec2 heading = body(*f).velocity().normalized();
  EXPECT_NEAR(f->heading().x, heading.x, 1e-5);
  EXPECT_NEAR(f->heading().y, heading.y, 1e-5);
}

TEST_F(FlyingTest, AFishLeapsOutOfTheWaterTowardItsTargetAtTenAndFallsBackKeepingItsIntent) {
  pool({0, -3}, {20, 6});  // its surface at 0
  target({0, 1.5f});        // below the top of its leap, so a fish hunting out of water would turn
  game::Fish* f = fish({0, -1}, 3);
  ASSERT_NE(f, nullptr);
  int frame = 0;
  // Waits until the fish is really swimming, which shows as being in the water with its gravity
  // off. Without this wait the next loop could end before the fish had entered the water at all.
  // The frame count runs on through all three loops, so the first two share 200 frames.
  for (; frame < 200 && !(f->inWater() && body(*f).gravityScale() == 0); ++frame) game.step();
  for (; frame < 200 && f->inWater(); ++frame) game.step();
  ASSERT_FALSE(f->inWater()) << "it swam up and out";
  EXPECT_NEAR(body(*f).velocity().x, 0, 1e-4);
  EXPECT_NEAR(body(*f).velocity().y, 10, 1e-4);
  float highest = f->gameObject().position().y;
  for (; frame < 400 && !f->inWater(); ++frame) {
    game.step();
    highest = std::max(highest, f->gameObject().position().y);
    EXPECT_EQ(f->intent(), (Vec2{0, 1}));
  }
  EXPECT_GT(highest, 2) << "a leap over the target, not a bob";
  EXPECT_TRUE(f->inWater()) << "gravity brought it back";
}

TEST_F(FlyingTest, LookFacesThePlayerAndCountsStraightAboveAsRight) {
  struct Case {
    Vec2 player;
    const char* state;
  };
  // The second player is above as well as to the left and still gives Stand_L, so height does not
  // sway the facing.
  for (const Case& c : {Case{{3, 0}, "Stand_R"}, Case{{-3, 1}, "Stand_L"}, Case{{0, 3}, "Stand_R"}}) {
    eng::GameObject* player = target(c.player);
    eng::GameObject* watcher = enemy("Look", {0, 0}, "", kFloating);
    ASSERT_NE(watcher, nullptr);
    game.step();
    EXPECT_EQ(facing(*watcher->getComponent<eng::Rigidbody>()), c.state) << c.player.x << ", " << c.player.y;
    engine().destroy(player);
    engine().destroy(watcher);
    game.step();
  }
}

}  // namespace
}  // namespace walker_test
