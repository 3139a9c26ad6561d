// The jewels' powers, whose strength is the count: the ruby heals every 11 − count seconds, the
// diamond strikes foes and cuts enemy shots within 3 units on the same period, the sapphire
// raises every enemy's drop bonus by 0.1 a jewel, the emerald the knight's speed and jump by 0.2.
// In the hub the jewels only circle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/enemies/Drop.h"
#include "game/items/DiamondScript.h"
#include "game/items/JewelPowers.h"
#include "game/player/PlayerMove.h"
#include "tests/game/items/JewelFixture.h"

namespace jewel_test {
namespace {

using game::JewelUnit_Status;

/// The game times at which the knight's health rose, over the seconds given.
std::vector<double> healTimes(eng::testing::TestGame& game, double seconds) {
  std::vector<double> times;
  int last = game::PlayerHealth_Status::Hp();
  for (double end = game.engine().time().time() + seconds; game.engine().time().time() < end;) {
    game.step();
    if (game::PlayerHealth_Status::Hp() > last) times.push_back(game.engine().time().time());
    last = game::PlayerHealth_Status::Hp();
  }
  return times;
}

struct Rubies {
  int stored;
  double period;  // seconds between two heals
};

void PrintTo(const Rubies& rubies, std::ostream* out) { *out << rubies.stored << " stored"; }

class RubyTest : public JewelTest, public ::testing::WithParamInterface<Rubies> {};

// Hurt long after the last heal, the knight heals at once, then every period, one point at a time.
TEST_P(RubyTest, HealsOneEveryElevenLessTheCountSecondsWhileHurt) {
  carry({GetParam().stored, 0, 0, 0});
  game.stepSeconds(15);  // at full health the countdown runs on
  game::PlayerHealth_Status::Hp(50);
  const double hurtAt = engine().time().time();
  const std::vector<double> heals = healTimes(game, 2.5 * GetParam().period);
  ASSERT_EQ(heals.size(), 3u);
  EXPECT_NEAR(heals[0] - hurtAt, 0.02, 1e-6) << "the first heal comes in the next frame";
  EXPECT_NEAR(heals[1] - heals[0], GetParam().period, 0.021);
  EXPECT_NEAR(heals[2] - heals[1], GetParam().period, 0.021);
  EXPECT_EQ(game::PlayerHealth_Status::Hp(), 53);
}

INSTANTIATE_TEST_SUITE_P(Table, RubyTest,
                         ::testing::Values(Rubies{1, 10}, Rubies{4, 7}, Rubies{10, 1},
                                           Rubies{14, 1}),  // a stored count above 10 is as strong as 10
                         [](const auto& each) { return "Stored" + std::to_string(each.param.stored); });

TEST_F(JewelTest, ARubyNeitherHealsPastTheMaximumNorAKnightWhoseHealthReachedNothing) {
  carry({10, 0, 0, 0});
  game.stepSeconds(3);
  EXPECT_EQ(game::PlayerHealth_Status::Hp(), game::PlayerHealth_Status::Max());
  game::PlayerHealth_Status::Hp(0);
  game.step();
  EXPECT_EQ(game::PlayerHealth_Status::Hp(), 0);
}

TEST_F(JewelTest, ADiamondStrikesEveryFoeInReachOnItsPeriodPushingThemAway) {
  carry({0, 10, 0, 0});
  Foe* near = foe({1.5f, 0.5f});  // within 3 of every point of the diamond's circle
  Foe* far = foe({6, 0.5f});
  game.stepSeconds(3.05);
  ASSERT_EQ(near->hits.size(), 3u) << "at once, then every second";
  EXPECT_NEAR(near->hits[1] - near->hits[0], 1, 0.021);
  EXPECT_NEAR(near->hits[2] - near->hits[1], 1, 0.021);
  EXPECT_TRUE(far->hits.empty());
  ASSERT_EQ(near->pushes.size(), 3u);
  EXPECT_NEAR(near->pushes[0].length(), game::DiamondScript::kForce, 1e-3f);
}

TEST_F(JewelTest, ADiamondWithOnlyAnEnemyShotInReachCutsItAndHurtsNobody) {
  carry({0, 1, 0, 0});
  Foe* far = foe({6, 0.5f});
  game.stepSeconds(12);  // nothing in reach: no strike, the countdown runs out
  EXPECT_EQ(engine().find("DiamondEffect"), nullptr);
  const eng::ObjectRef cut = shot({1.5f, 0.5f});
  game.step(2);
  EXPECT_FALSE(cut) << "cut at once";
  eng::GameObject* flash = engine().find("CutEffect");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->getComponent<eng::SpriteRenderer>()->spriteName(), jewelUnit().Diamond_CutEffect);
  eng::GameObject* burst = engine().find("DiamondEffect");
  ASSERT_NE(burst, nullptr) << "the strike's burst grows around the diamond";
  EXPECT_GT(burst->localScale().x, 0.0f);
  EXPECT_EQ(burst->position(), orbiter(Jewel::Diamond)->position());
  game.stepSeconds(0.12);
  EXPECT_EQ(engine().find("DiamondEffect"), nullptr) << "gone once twice its size";
  game.stepSeconds(0.2);
  EXPECT_EQ(engine().find("CutEffect"), nullptr);
  EXPECT_TRUE(far->hits.empty());
  const eng::ObjectRef next = shot({1.5f, 0.5f});
  game.stepSeconds(5);
  EXPECT_TRUE(next) << "one diamond strikes again only after ten seconds";
}

TEST_F(JewelTest, ASapphireRaisesTheDropBonusOfEveryEnemyAlsoOfThoseMadeLater) {
  carry({0, 0, 3, 0});
  game::EnemyHealth* before = enemy({8, 0}, "");
  game.step(2);
  EXPECT_FLOAT_EQ(before->gameObject().getComponent<game::Drop>()->dropfixrate, 0.3f);
  game::EnemyHealth* after = enemy({-8, 0}, "");
  game.step();
  EXPECT_FLOAT_EQ(after->gameObject().getComponent<game::Drop>()->dropfixrate, 0.3f) << "the next frame";
  JewelUnit_Status::sapphire(10);
  game.step();
  EXPECT_FLOAT_EQ(before->gameObject().getComponent<game::Drop>()->dropfixrate, 1.0f);
}

struct Emeralds {
  int count;
  float bonus;
};

void PrintTo(const Emeralds& emeralds, std::ostream* out) { *out << emeralds.count << " emeralds"; }

class EmeraldTest : public JewelTest, public ::testing::WithParamInterface<Emeralds> {};

TEST_P(EmeraldTest, AnEmeraldAddsToTheKnightsSpeedAndJumpPower) {
  carry({0, 0, 0, GetParam().count});
  game.input().injectPadAxis(0, eng::PadAxis::LeftX, 1);
  game.stepSeconds(0.3);
  EXPECT_FLOAT_EQ(game::PlayerMove_Status::fixspeed, GetParam().bonus);
  EXPECT_FLOAT_EQ(game::PlayerMove_Status::fixjumppower, GetParam().bonus);
  const auto* move = player().getComponent<game::PlayerMove>();
  EXPECT_NEAR(move->GetVelocity().x, static_cast<float>(game::PlayerMove_Status::speed()) + GetParam().bonus, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, EmeraldTest, ::testing::Values(Emeralds{1, 0.2f}, Emeralds{10, 2.0f}),
                         [](const auto& each) { return "Count" + std::to_string(each.param.count); });

// The hub's jewels circle without powers; the play scene's carry them.
TEST(JewelScenes, InTheHubTheJewelsOnlyCircle) {
  for (const char* scene : {"Start", "inGame"}) {
    SCOPED_TRACE(scene);
    eng::testing::TestGame game;
    game::JewelUnit_Status::StartNewRun();
    game.engine().get<eng::Store>()->setInt("Ruby", 2, "jewel");
    game.engine().get<eng::Store>()->setInt("Diamond", 1, "jewel");
    game.openScene(scene);
    game.step(3);
    eng::GameObject* ruby = game.engine().find("RubyUnit");
    eng::GameObject* diamond = game.engine().find("DiamondUnit");
    ASSERT_NE(ruby, nullptr);
    ASSERT_NE(diamond, nullptr);
    const bool powers = scene != std::string("Start");
    EXPECT_EQ(ruby->getComponent<game::RubyScript>() != nullptr, powers);
    EXPECT_EQ(diamond->getComponent<game::DiamondScript>() != nullptr, powers);
  }
}

}  // namespace
}  // namespace jewel_test
