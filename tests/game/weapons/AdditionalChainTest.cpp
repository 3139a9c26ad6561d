// Chain lightning: every foe within `length` of the component hit once, electric, unpushed, the
// beams linking them in listing order from the turned start point and gone after 0.25 s.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/weapons/AdditionalFixture.h"

namespace {

using additional_test::AdditionalTest;
using melee_test::Foe;

// Drives one chain by direct message and reads back the beams, the foes' hit logs and the queued
// sounds. These fields give a reach of 5 and a start offset of (1, 0), and deliberately ask for
// Water damage so that the Electric hits seen later prove the effect sets its own element. All
// three tests build on them, so changing a number here shifts every expected position.
constexpr const char* kChain =
    R"("damage": {"min": 3, "max": 3, "element": "Water"}, "length": 5, "effect": "TestBeam", "sound": "sounds/zap", "fixpos": [1, 0])";

TEST_F(AdditionalTest, ChainLightningLinksEveryFoeWithinLengthInListingOrder) {
  eng::GameObject* chain = effect("ChainLightning", 6, {0, 0}, kChain);
  chain->setRotation(90);  // the start point (1, 0) turns to (0, 1)
  Foe* first = foe({3, 0});
  Foe* outOfReach = foe({5.5f, 0});
  Foe* second = foe({0, -4});
  Foe* friendly = foe({1, 1}, 6);
  game.step();
  tell(*chain);
  const std::vector<eng::GameObject*> beams = named("TestBeam");
  ASSERT_EQ(beams.size(), 2u);
  struct Beam {
    eng::Vec2 from, to;
  };
  // Each beam starts where the previous one ended, so the second runs from the first foe and not
  // from the carrier.
  const Beam expected[] = {{{0, 1}, {3, 0}}, {{3, 0}, {0, -4}}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const eng::Vec2 way = expected[i].to - expected[i].from;
    EXPECT_NEAR((beams[i]->position() - expected[i].from).length(), 0, 0.01f);
    // The remainder folds whole turns away, so 270 and -90 degrees count as the same direction.
    EXPECT_NEAR(std::remainder(beams[i]->rotation() - way.angle(), 360.0f), 0, 0.01f);
    // BeamSprite sits at (0.5, 0) in the beam, so stretching the beam to its length puts the
    // sprite at the midpoint, and twice the midpoint minus the start is the far end. For the
    // second beam that is 2 * (1.5, -2) - (3, 0) = (0, -4).
    const eng::Vec2 end = beams[i]->findChild("BeamSprite")->position() * 2 - beams[i]->position();
    EXPECT_NEAR((end - expected[i].to).length(), 0, 0.01f) << "the beam spans the way";
    EXPECT_FLOAT_EQ(beams[i]->localScale().y, 1);
  }
  for (Foe* hit : {first, second}) {
    EXPECT_EQ(hit->elements, std::vector<game::Element::Type>{game::Element::Type::Electric});
    ASSERT_EQ(hit->pushes.size(), 1u);
    EXPECT_EQ(hit->pushes[0], eng::Vec2{}) << "no push";
  }
  EXPECT_TRUE(outOfReach->hits.empty()) << "5.5 from the component, though 2.5 from the first foe";
  EXPECT_TRUE(friendly->hits.empty());
  EXPECT_EQ(sounds->count("zap"), 2);
  game.stepSeconds(0.2);
  EXPECT_EQ(named("TestBeam").size(), 2u);
  game.stepSeconds(0.1);
  EXPECT_TRUE(named("TestBeam").empty()) << "beams last 0.25 s";
}

TEST_F(AdditionalTest, ChainLightningWithNoFoeInReachDrawsAndSoundsNothing) {
  eng::GameObject* chain = effect("ChainLightning", 6, {0, 0}, kChain);
  Foe* far = foe({6, 0});
  game.step();
  tell(*chain);
  game.step();
  EXPECT_TRUE(named("TestBeam").empty());
  EXPECT_TRUE(sounds->queued.empty());
  EXPECT_TRUE(far->hits.empty());
}

TEST_F(AdditionalTest, ChainLightningOnTheEnemySideStrikesThePlayer) {
  // Layer 10 is the enemies' bullet layer, so the sides swap: the layer 6 foe is struck and the
  // default one spared.
  eng::GameObject* chain = effect("ChainLightning", 10, {0, 0}, kChain);
  Foe* player = foe({2, 0}, 6);
  Foe* enemy = foe({-2, 0});
  game.step();
  tell(*chain);
  EXPECT_EQ(player->hits.size(), 1u);
  EXPECT_TRUE(enemy->hits.empty());
}

}  // namespace
