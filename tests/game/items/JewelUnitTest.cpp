// The jewel unit: every kind held circles the knight at one unit, clockwise at 30 degrees a
// second, each a quarter turn from the next; a hurt may cost one carried jewel, which falls away
// and leaves the orbit the next frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/items/JewelPowers.h"
#include "tests/game/items/JewelFixture.h"

namespace jewel_test {
namespace {

using game::JewelUnit_Status;

/// Degrees counter-clockwise from straight above the centre, in (-180, 180].
float angleAround(eng::Vec2 centre, eng::Vec2 at) {
  const eng::Vec2 d = at - centre;
  // Swapping the arguments and negating x puts zero at the top: a point to the right, (1, 0),
  // gives -90, and one to the left gives 90. Clockwise turning therefore makes the angle fall.
  return std::atan2(-d.x, d.y) * eng::kRadToDeg;
}

// Brings a difference to within half a turn of zero, so 350 becomes -10 and angles that differ by
// whole turns count as equal.
float wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

TEST_F(JewelTest, EachKindHeldCirclesTheKnightAtOneUnitClockwiseAQuarterTurnApart) {
  carry({1, 2, 0, 10});
  EXPECT_EQ(orbiter(Jewel::Sapphire), nullptr) << "a kind not held has no jewel";
  const std::array<Jewel, 3> held = {Jewel::Ruby, Jewel::Diamond, Jewel::Emerald};
  // Each kind keeps its own quarter: the sapphire's place at the bottom stays empty and the others
  // do not close up.
  const std::array<float, 3> start = {0, -90, 90};  // the ruby above, the diamond right, the emerald left
  const std::array<const char*, 3> sprites = {"jewels/ruby", "jewels/diamond", "jewels/emerald"};
  game.stepSeconds(3);
  const eng::Vec2 centre = jewelUnit().gameObject().position();
  // Uses the whole game time, not the 3 seconds just stepped, because the circle has been turning
  // since the first frame inside carry.
  const float turned = -30 * static_cast<float>(engine().time().time());
  for (std::size_t i = 0; i < held.size(); ++i) {
    SCOPED_TRACE(sprites[i]);
    eng::GameObject* jewel = orbiter(held[i]);
    ASSERT_NE(jewel, nullptr);
    EXPECT_EQ(jewel->parent(), nullptr) << "not a child of the unit";
    EXPECT_NEAR((jewel->position() - centre).length(), 1.0f, 1e-4f);
    // After a turn of -90 the diamond, which began at -90, stands at the bottom; atan2 may call
    // that 180 or -180, and wrapping makes both fit.
    EXPECT_NEAR(wrapped(angleAround(centre, jewel->position()) - start[i] - turned), 0.0f, 0.05f);
    const auto* sprite = jewel->getComponent<eng::SpriteRenderer>();
    EXPECT_EQ(sprite->spriteName(), sprites[i]);
    EXPECT_EQ(sprite->sortingLayer(), "Equipment");
  }
  EXPECT_LT(turned, -85) << "three seconds turn the circle a quarter clockwise";
}

TEST_F(JewelTest, ALostLastJewelFallsAwayAndLeavesTheOrbitTheNextFrameWithItsPower) {
  carry({1, 0, 0, 0});
  // Set after carry, when the unit exists; at 100 every hurt costs a jewel, which takes chance out
  // of the test.
  jewelUnit().lossrate = 100;
  ASSERT_NE(orbiter(Jewel::Ruby), nullptr);
  ASSERT_NE(orbiter(Jewel::Ruby)->getComponent<game::RubyScript>(), nullptr);
  const int soundsBefore = effects().oneShotsRequested();
  hurt(5);
  game.step();
  EXPECT_EQ(JewelUnit_Status::ruby(), 0);
  // The unit updates its orbit before it handles the loss, so the ruby's orbiter outlives its
  // count by one frame.
  EXPECT_NE(orbiter(Jewel::Ruby), nullptr) << "the orbit is kept before the loss, in the same frame";
  game.step();
  EXPECT_EQ(orbiter(Jewel::Ruby), nullptr);
  eng::GameObject* body = engine().find("JewelBody");
  ASSERT_NE(body, nullptr) << "the lost jewel falls away";
  EXPECT_EQ(body->getComponent<eng::SpriteRenderer>()->spriteName(), "jewels/ruby");
  const int healthAfterLoss = game::PlayerHealth_Status::Hp();
  // One ruby heals every 11 - 1 = 10 seconds, so twelve seconds would show a heal if its power
  // were still at work.
  game.stepSeconds(12);
  EXPECT_EQ(game::PlayerHealth_Status::Hp(), healthAfterLoss) << "no ruby heals any more";
  EXPECT_GE(effects().oneShotsRequested(), soundsBefore + 1);
  EXPECT_EQ(effects().lastClip(), jewelUnit().loss);
}

TEST_F(JewelTest, OnlyAHurtRollsAndAtMostOneJewelGoesAFrame) {
  carry({10, 10, 10, 10});
  jewelUnit().lossrate = 100;
  auto total = [] {
    return JewelUnit_Status::ruby() + JewelUnit_Status::diamond() + JewelUnit_Status::sapphire() +
           JewelUnit_Status::emerald();
  };
  // A hurt of 30 costs one jewel just as a hurt of 3 does: the loss does not grow with the damage.
  hurt(30);
  game.step();
  ASSERT_EQ(total(), 39);
  // Healing changes the health as well, so this tells a roll on a fall in health from a roll on
  // any change.
  game::PlayerHealth_Status::AddHp(engine(), 20, {0, 0});
  game.step();
  EXPECT_EQ(total(), 39) << "healing never rolls";
  hurt(3);
  hurt(3);
  game.step();
  EXPECT_EQ(total(), 38) << "two hits in one frame lose one jewel";
  game.step(5);
  EXPECT_EQ(total(), 38) << "health unchanged: nothing more";
}

TEST_F(JewelTest, AHurtWithNothingToLoseRollsOnceAJewelIsTakenBeforeHealthIsBack) {
  carry({0, 0, 0, 0});
  jewelUnit().lossrate = 100;
  hurt(10);
  // With no jewel carried there is nothing to roll for, and the hurt stays waiting through these
  // frames.
  game.step(3);
  JewelUnit_Status::Add(Jewel::Sapphire);  // as a pickup does
  game.step();
  EXPECT_EQ(JewelUnit_Status::sapphire(), 0) << "the waiting hurt rolls in the frame after the pickup";
  JewelUnit_Status::Add(Jewel::Sapphire);
  game.step(3);
  // Health is still below what it was before the hurt, yet the second sapphire stays, since one
  // hurt rolls only once.
  EXPECT_EQ(JewelUnit_Status::sapphire(), 1) << "that hurt is spent";
}

// One hurt in 12.5 costs a jewel (8 %), drawn among the kinds held only.
TEST_F(JewelTest, AboutEightHurtsInAHundredCostAJewelOfAKindHeld) {
  carry({10, 0, 10, 0});
  constexpr int kHurts = 1500;
  Counts lostOf{};
  for (int i = 0; i < kHurts; ++i) {
    // Refilling both kinds each round keeps the two held and makes the amount missing afterwards
    // that round's loss, 0 or 1.
    JewelUnit_Status::ruby(10);
    JewelUnit_Status::sapphire(10);
    // Health is restored and a frame passes before the next hurt, so the unit sees 100 and then
    // 99, a new fall each round, and 1500 hurts never wear the knight down.
    game::PlayerHealth_Status::Hp(100);
    game.step();
    hurt(1);
    game.step();
    lostOf[0] += 10 - JewelUnit_Status::ruby();
    lostOf[2] += 10 - JewelUnit_Status::sapphire();
  }
  const int lost = lostOf[0] + lostOf[2];
  // 120 losses are expected, and 80 to 160 pass; the standard deviation is the root of 1500 * 0.08
  // * 0.92, about 10.5.
  EXPECT_NEAR(lost, 0.08 * kHurts, 40);  // about four standard deviations
  // An even draw gives each kind about half, some 60 of 120; more than a quarter is asked, which
  // leaves room for chance but not for one kind being favoured heavily.
  EXPECT_GT(lostOf[0], lost / 4);
  EXPECT_GT(lostOf[2], lost / 4);
  EXPECT_EQ(JewelUnit_Status::diamond() + JewelUnit_Status::emerald(), 0);
}

}  // namespace
}  // namespace jewel_test
