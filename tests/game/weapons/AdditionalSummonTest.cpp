// Summoned allies: one creature per template on a ring, none where the ground is, all of it on
// the allies' layer, gone after its lifetime or at the next stage change.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteOutline.h"
#include "game/enemies/Walker.h"
#include "game/weapons/effects/Spawns.h"
#include "tests/game/weapons/AdditionalFixture.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace {

using additional_test::AdditionalTest;

TEST_F(AdditionalTest, SummonsSkipBlockedSpotsAndExpire) {
  eng::GameObject* summoner =
      effect("SummonAllies", 6, {0, 0},
             R"("enemyPrefab": ["TestCreature", "TestCreature", "TestCreature"], "lifetime": 3, "fixPosition": [0, 2], "shotSound": "sounds/summon")");
  const eng::Vec2 up{0, 2}, lowerLeft{-1.732f, -1}, lowerRight{1.732f, -1};
  box(lowerRight + eng::Vec2{0.6f, 0}, {1, 1}, 0);  // the ground reaches into the lower right spot
  box(lowerLeft, {2, 2}, 4)->getComponent<eng::BoxCollider>()->setTrigger(true);  // water leaves room
  foe(up + eng::Vec2{0, 0.7f});  // so does an enemy
  foe({0, 0}, 6);                // and the player's side
  game.step();
  tell(*summoner);
  const std::vector<eng::GameObject*> allies = named("TestCreature");
  ASSERT_EQ(allies.size(), 2u);
  const eng::Vec2 spots[] = {up, lowerLeft};
  for (std::size_t i = 0; i < allies.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR((allies[i]->position() - spots[i]).length(), 0, 1e-3f);
    EXPECT_EQ(allies[i]->layer(), 14);
    EXPECT_EQ(allies[i]->tag(), "Ally");
    EXPECT_EQ(allies[i]->findChild("Sprite")->layer(), 14) << "its children join the allies too";
  }
  EXPECT_EQ(sounds->count("summon"), 1);
  game.stepSeconds(2.9);
  EXPECT_EQ(named("TestCreature").size(), 2u);
  game.stepSeconds(0.2);
  EXPECT_TRUE(named("TestCreature").empty()) << "gone after 3 s";
}

using weapon_test::StageWeaponTest;

TEST_F(StageWeaponTest, ASummonedEnemyHuntsEnemiesOutlinedInCyanUntilTheStageChanges) {
  open("inGame");
  eng::GameObject* carrier = engine().createObject("Summoner");
  carrier->setLayer(6);
  carrier->setPosition(player().position() + eng::Vec2{0, 3});
  auto* summon = carrier->addComponent<game::SummonAllies>();
  summon->enemyPrefab = {"GreenSlime"};
  summon->lifetime = 60;
  game.step();
  summon->Additional();
  eng::GameObject* slime = engine().findWithTag("Ally");
  ASSERT_NE(slime, nullptr) << "the spot above the knight is free";
  const eng::ObjectRef ally = slime->ref();
  game.step(2);
  EXPECT_EQ(slime->getComponent<game::Walker>()->targetTag(), "Enemy");
  const eng::SpriteOutline* outline = slime->findChild("Sprite")->getComponent<eng::SpriteOutline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->color, (eng::Color{0, 1, 1, 1}));
  manager().SetStage(1, true);
  waitForLoad();
  EXPECT_FALSE(ally) << "swept with the stage";
}

}  // namespace
