// What every walking kind does alike, shown on one kind each: choosing and hunting a target,
// drifting, knock-back, platforms, water, the movement range and the designer-time rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/Sniper.h"
#include "tests/game/enemies/WalkerFixture.h"

namespace {

using walker_test::WalkerTest;

// Passed as the body argument, so it reaches the Rigidbody and not the walker's own component.
// Without gravity a walker needs no floor to stay where it was put.
constexpr const char* kWeightless = R"("gravityScale": 0)";

TEST_F(WalkerTest, HuntsOnlyATargetStrictlyCloserThanDistanceAndKeepsTheLastDistance) {
  // The fixture writes distance 10 and speed 3 ahead of these members, so a test's own values rely
  // on the later of two equal names winning. Speed 0 keeps the walker at the origin, which makes
  // the target's x the exact distance.
  game::Walker* w = walker("Tardy", {0, 0}, R"("distance": 5, "speed": 0)", kWeightless);
  eng::GameObject* t = target({5, 0});
  game.step();
  EXPECT_FLOAT_EQ(w->targetDistance(), 5.0f);
  // Each part of a drift is at most 0.2, so its length stays under 0.29, while a hunting intent
  // has length 1.
  EXPECT_LE(w->intent().length(), 0.3f) << "at exactly the radius it drifts";
  t->setPosition({4.5f, 0});
  game.step(2);
  EXPECT_EQ(w->intent(), (eng::Vec2{1, 0}));
  engine().destroy(t);
  game.step(2);
  EXPECT_FLOAT_EQ(w->targetDistance(), 4.5f) << "no target: the last distance stays";
}

TEST_F(WalkerTest, AnAllyHuntsEnemiesAndEveryOtherLayerHuntsThePlayer) {
  struct Case {
    int layer;
    const char* hunted;
  };
  const Case cases[] = {{7, "Player"}, {14, "Enemy"}, {6, "Player"}, {0, "Player"}};
  float x = 0;
  for (const Case& c : cases) {
    // The walkers stand 100 units apart, far beyond the hunting distance of 10, so no row sees
    // another row's targets. The player is on the right and the enemy on the left, so the sign of
    // the intent tells which one is hunted.
    game::Walker* w = walker("Tardy", {x += 100, 0}, R"("speed": 0)", kWeightless, c.layer);
    target({x + 2, 0}, "Player");
    target({x - 2, 0}, "Enemy");
    game.step(2);
    EXPECT_EQ(w->targetTag(), c.hunted) << "layer " << c.layer;
    EXPECT_EQ(w->intent().x, c.hunted == std::string("Player") ? 1.0f : -1.0f) << "layer " << c.layer;
  }
}

TEST_F(WalkerTest, WithoutATargetTheDriftStaysSmallAndChangesEveryOneToFourSeconds) {
  game::Walker* w = walker("Hopper", {0, 0}, R"("speed": 0, "interval": 1)", kWeightless);
  std::vector<double> changes;
  eng::Vec2 last;
  for (int frame = 1; frame <= 2000; ++frame) {  // 40 s
    game.step();
    const eng::Vec2 p = w->intent();
    ASSERT_LE(std::abs(p.x), 0.2f) << "frame " << frame;
    ASSERT_LE(std::abs(p.y), 0.2f) << "frame " << frame;
    // The last intent starts at zero, so the first drift drawn counts as a change too.
    if (p != last) changes.push_back(frame * 0.02);
    last = p;
  }
  // With at most 4 s between changes, 40 s hold at least ten of them.
  ASSERT_GE(changes.size(), 10u);
  EXPECT_NEAR(changes.front(), 0.02, 1e-9) << "the first drift is drawn at once";
  for (std::size_t i = 1; i < changes.size(); ++i) {
    // A change is only noticed at the end of a frame, so a gap may be off by one frame of 0.02 s;
    // the extra 0.001 covers rounding.
    EXPECT_GE(changes[i] - changes[i - 1], 1.0 - 0.021) << "change " << i;
    EXPECT_LE(changes[i] - changes[i - 1], 4.0 + 0.021) << "change " << i;
  }
}

TEST_F(WalkerTest, PushesOnTheGroundAreClampedAddedToTheVelocityAndFade) {
  floor(0);
  // Distance 0 rules out hunting, because a target has to be strictly closer than that.
  game::Walker* hit = walker("Tardy", {0, 0.4f}, R"("distance": 0)");
  hit->KnockBack({50, 50});
  EXPECT_EQ(hit->push(), (eng::Vec2{30, 3})) << "barely lifted";
  game::Walker* twice = walker("Jumper", {10, 0.4f}, R"("distance": 0)");
  // The sum is clamped and not just each push: -20 twice would be -40, but -30 is kept.
  twice->KnockBack({-20, 0});
  twice->KnockBack({-20, 0});
  EXPECT_EQ(twice->push(), (eng::Vec2{-30, 0}));

  game::Walker* steady = walker("Tardy", {20, 0.4f}, R"("distance": 0, "speed": 0, "stability": 0.5)");
  game.step(30);  // resting
  steady->KnockBack({20, 3});
  game.step();
  // Speed 0 leaves only the push in the velocity: 20 * (1 - 0.5) = 10. The physics step comes
  // before the update in a frame, so the velocity still shows the push before it fades to 16.8.
  EXPECT_NEAR(body(*steady).velocity().x, 10.0f, 1e-3) << "half the push is felt";
  EXPECT_GT(body(*steady).velocity().y, 0.0f) << "a lift of half of 3, for one physics step";
  EXPECT_EQ(steady->push().y, 0.0f);
  EXPECT_NEAR(steady->push().x, 20.0f * (1 - 8 * 0.02f), 1e-3) << "fading by 8 × the frame time";
}

TEST_F(WalkerTest, AHopperInMidAirIsKnockedAtOnceByItsShareOfTheClampedPush) {
  struct Case {
    float stability;
    eng::Vec2 push;
    eng::Vec2 change;
  };
  // The change is the clamped push times (1 - stability), divided by 5. So {-50, 50} becomes {-30,
  // 3} and then {-6, 0.6}. In the last row the downward -10 is not cut to 3: -10 * 0.5 / 5 = -1.
  const Case cases[] = {{1, {10, 0}, {0, 0}}, {0, {10, 0}, {2, 0}}, {0, {-50, 50}, {-6, 0.6f}}, {0.5f, {10, -10}, {1, -1}}};
  float x = 0;
  for (const Case& c : cases) {
    game::Walker* w = walker("Hopper", {x += 100, 20}, R"("distance": 0, "stability": )" + std::to_string(c.stability));
    game.step(3);  // falling
    const eng::Vec2 before = body(*w).velocity();
    w->KnockBack(c.push);
    const eng::Vec2 change = body(*w).velocity() - before;
    EXPECT_NEAR(change.x, c.change.x, 1e-4) << "stability " << c.stability;
    EXPECT_NEAR(change.y, c.change.y, 1e-4) << "stability " << c.stability;
  }
}

TEST_F(WalkerTest, AHunterDropsThroughAOneWayPlatformToATargetBelowButADrifterStays) {
  struct Case {
    const char* what;
    int distance;
    bool drops;
  };
  // The target is 5.4 units below the walker: within 20, so it is hunted, but beyond 3, so the
  // walker only drifts.
  const Case cases[] = {{"hunting the target below", 20, true}, {"drifting, the target out of reach", 3, false}};
  float x = 0;
  for (const Case& c : cases) {
    // This call moves x on to the row's own place, and the lines below use the new value. A walker
    // that drops comes to rest at -5.6 on the lower ground, below the -5 checked; one that stays
    // is at 0.4.
    floor(0, 4, 13, x += 100);
    floor(-6, 20, 0, x);
    game::Walker* w = walker("Tardy", {x, 0.4f}, R"("speed": 0, "distance": )" + std::to_string(c.distance));
    target({x, -5});
    game.stepSeconds(2);
    EXPECT_EQ(w->gameObject().position().y < -5, c.drops) << c.what;
  }
}

TEST_F(WalkerTest, APlatformIsPassableOnlyWhileTheIntentPointsDown) {
  eng::GameObject* platform = floor(0, 4, 13);
  game::Walker* w = walker("Tardy", {0, 2}, R"("speed": 0)", kWeightless);
  eng::GameObject* t = target({0, -3});
  // Asks the physics world whether this pair of colliders is ignored, so the rule shows without
  // the walker having to fall.
  auto passable = [&] {
    return engine().get<eng::PhysicsWorld>()->isIgnoringCollision(*w->gameObject().getComponent<eng::Collider>(),
                                                                   *platform->getComponent<eng::Collider>());
  };
  game.step();
  EXPECT_TRUE(passable()) << "the target is below";
  t->setPosition({3, 2});
  game.step();
  EXPECT_FALSE(passable()) << "the target is beside";
  // Slightly aside but mainly below: a sideways part in the intent does not close the platform
  // again.
  t->setPosition({0.5f, -3});
  game.step();
  EXPECT_TRUE(passable());
}

TEST_F(WalkerTest, WaterSlowsAWalkerToSeventyPercentUntilItLeaves) {
  floor(0);
  // The pool reaches from x = -1.5 to 1.5. Ten frames at 2.1 units a second carry the walker only
  // about 0.4, so it is still inside for the first check.
  pool({0, 1}, {3, 4});
  game::Walker* w = walker("Tardy", {0, 0.4f});
  target({9, 0.4f});
  game.step(10);
  ASSERT_TRUE(w->inWater());
  EXPECT_NEAR(body(*w).velocity().x, 0.7f * 3, 1e-3);
  game.stepSeconds(1.5);
  ASSERT_GT(w->gameObject().position().x, 2.0f) << "out of the pool";
  EXPECT_FALSE(w->inWater());
  EXPECT_NEAR(body(*w).velocity().x, 3.0f, 1e-3);
}

TEST_F(WalkerTest, TheBodyIsKeptInsideTheMovementRange) {
  range->low = {-2, -3};
  range->high = {2, 50};
  floor(0);
  // The target lies beyond the upper edge at x = 2, so the runner keeps pressing against the
  // limit; unhindered it would cover about 6 units in the 2 s.
  game::Walker* runner = walker("Tardy", {0, 0.4f});
  target({8, 0.4f});
  // Starts below the floor, whose underside is at -1, so only the range can stop its fall.
  game::Walker* faller = walker("Jumper", {-1, -2}, R"("distance": 0)");
  // Starts outside the range and is expected to be brought to the nearest edge.
  game::Walker* outside = walker("Hopper", {-9, 0.4f}, R"("distance": 0)");
  game.stepSeconds(2);
  // Kept in range before each physics step: the step itself may carry the body one step on.
  auto stepTravel = [this](game::Walker* w) { return body(*w).velocity().length() * 0.02f + 1e-4f; };
  EXPECT_LE(runner->gameObject().position().x, 2.0f + stepTravel(runner));
  EXPECT_GT(runner->gameObject().position().x, 1.9f) << "walked up to the edge";
  EXPECT_GE(faller->gameObject().position().y, -3.0f - stepTravel(faller));
  EXPECT_GE(outside->gameObject().position().x, -2.0f - stepTravel(outside));
  EXPECT_LT(outside->gameObject().position().x, -1.9f);
}

TEST_F(WalkerTest, DesignerValuesAreKeptInTheirRanges) {
  struct Case {
    const char* kind;
    const char* fields;
    float stability;
    int shotdistance;  // Sniper only
  };
  const Case cases[] = {
      {"Tardy", R"("stability": 3)", 1, 0},
      {"Hopper", R"("stability": -2)", 0, 0},
      {"Jumper", R"("stability": 0.25)", 0.25f, 0},
      {"Sniper", R"("distance": 8, "shotdistance": 20)", 0, 8},
      {"Sniper", R"("distance": 8, "shotdistance": 5, "stability": 7)", 1, 5},
  };
  for (const Case& c : cases) {
    // The values are read without a step, so they must already be in range when the walker has
    // been made.
    game::Walker* w = walker(c.kind, {0, 0}, c.fields, kWeightless);
    EXPECT_FLOAT_EQ(w->stability, c.stability) << c.kind << " " << c.fields;
    // Only a Sniper has a shot distance, held to at most its distance: 20 becomes 8. For the other
    // kinds the 0 in the table is not compared.
    if (auto* sniper = dynamic_cast<game::Sniper*>(w)) {
      EXPECT_EQ(sniper->shotdistance, c.shotdistance) << c.fields;
    }
  }
}

}  // namespace
