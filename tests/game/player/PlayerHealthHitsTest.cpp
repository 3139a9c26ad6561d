/*
 * Checks what a heal or a hit does to the player's hp, to the number shown on screen and to the
 * resistance per element. The tests call the status class directly and read the shown numbers back
 * through the shared combat fixture.
 */
#include <gtest/gtest.h>

#include "game/player/PlayerHealthStatus.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using game::Element;
using game::PlayerHealth_Status;
using Type = Element::Type;

using PlayerHealthHitsTest = combat_test::CombatTest;

TEST_F(PlayerHealthHitsTest, AHealIsClampedButShowsWhatWasAsked) {
  // 97 + 10 would be 107, so only 3 points are gained, yet the number reads 10.
  popUps();
  PlayerHealth_Status::Hp(97);
  PlayerHealth_Status::AddHp(10, {1, 1});
  EXPECT_EQ(PlayerHealth_Status::Hp(), 100);
  ASSERT_EQ(numbers().size(), 1u);
  EXPECT_EQ(numbers()[0]->text, "10");
  EXPECT_EQ(numbers()[0]->color, PlayerHealth_Status::healed);
}

TEST_F(PlayerHealthHitsTest, AHitAppliesResistanceAndStopsAtZero) {
  popUps();
  PlayerHealth_Status::resistance.Add(Type::Thermal, 100);  // 200: halves
  // 30 * 100 / 200 is 15, which takes full hp from 100 to 85.
  PlayerHealth_Status::DecreaseHp({30, 30, Type::Thermal}, {0, 0});
  EXPECT_EQ(PlayerHealth_Status::Hp(), 85);
  EXPECT_EQ(numbers()[0]->text, "<sprite=4>15");
  EXPECT_EQ(numbers()[0]->color, PlayerHealth_Status::damaged);
  PlayerHealth_Status::DecreaseHp({500, 500, Type::None}, {5, 5});
  EXPECT_EQ(PlayerHealth_Status::Hp(), 0);
  EXPECT_TRUE(PlayerHealth_Status::isDead());
  // A negative heal at zero hp must not push it below zero.
  PlayerHealth_Status::AddHp(-5, {5, 5});
  EXPECT_EQ(PlayerHealth_Status::Hp(), 0);
}

TEST_F(PlayerHealthHitsTest, HitsHardenAgainstTheirElementAtAboutTwelvePercent) {
  popUps();
  constexpr int kHits = 500;
  for (int i = 0; i < kHits; ++i) PlayerHealth_Status::DecreaseHp({1, 1, Type::Poison}, {0, 0});
  for (int i = 0; i < kHits; ++i) PlayerHealth_Status::DecreaseHp({1, 1, Type::None}, {0, 0});
  // At 12 percent, 500 hits give about 60 points; the bounds leave 20 either way for chance.
  const int gained = PlayerHealth_Status::resistance.Get(Type::Poison) - 100;
  EXPECT_GE(gained, 40);
  EXPECT_LE(gained, 80);
  EXPECT_EQ(PlayerHealth_Status::resistance.Get(Type::Water), 100);
  EXPECT_EQ(PlayerHealth_Status::resistance.Get(Type::None), 100);
}

}  // namespace
