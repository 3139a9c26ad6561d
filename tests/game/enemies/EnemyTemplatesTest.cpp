// The enemies as their templates make them, on a flat floor of the play scene: each walker comes
// to rest standing on its collider with its picture's feet on the floor, each flier holds itself
// in the air at about its flying height, a bomber over the player drops what it carries on it,
// and each dies after a fair number of hits of a starting weapon, leaving its own picture as a
// falling body.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/DroppedBody.h"
#include "game/combat/EnemyHealth.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerHealthStatus.h"
#include "tests/support/TestGame.h"

namespace {

using eng::Vec2;
using ::testing::Contains;

struct Kind {
  const char* name;
  const char* sheet;  // its pictures
  int mostHits;       // hits of 7 that kill it: the meadow's few, the others more
};
using Walker = Kind;
bool operator==(const Kind& a, const Kind& b) { return std::string_view(a.name) == b.name; }
constexpr Walker kWalkers[] = {
    {"GreenSlime", "enemies/green_slime", 5},   {"PondFrog", "enemies/pond_frog", 5},
    {"MeadowSnail", "enemies/meadow_snail", 5}, {"GoblinScout", "enemies/goblin_scout", 5},
    {"FrostSlime", "enemies/frost_slime", 10},  {"CaveImp", "enemies/cave_imp", 10},
    {"FrostGoblin", "enemies/frost_goblin", 15}, {"StoneBeetle", "enemies/stone_beetle", 20},
    // Armed goblins: the warlord is the boss of the last snow stage.
    {"GoblinSwordsman", "enemies/goblin_scout", 7}, {"GoblinArcher", "enemies/goblin_scout", 6},
    {"GoblinGunner", "enemies/goblin_scout", 6},    {"GoblinWarlord", "enemies/goblin_scout", 43},
};
constexpr Kind kFliers[] = {
    {"DuskBat", "enemies/dusk_bat", 5},   {"FrostBat", "enemies/frost_bat", 10},
    {"RockCrow", "enemies/rock_crow", 5}, {"SnowGull", "enemies/snow_gull", 10},
    {"Sparrow", "enemies/sparrow", 3},
};
// Botflies keep no height of their own beyond sinking with no ground near below.
constexpr Kind kBotFlies[] = {{"ScrapFly", "enemies/scrap_fly", 5}, {"SparkFly", "enemies/spark_fly", 10}};
constexpr Kind kSwimmers[] = {{"PondFish", "enemies/pond_fish", 5}, {"CavePiranha", "enemies/cave_piranha", 10}};
constexpr float kFloorTop = -2;
constexpr float kPixel = 1.0f / 16;
// Far enough from the player at the origin that no walker hunts it, so each stands and drifts.
constexpr Vec2 kPlace{20, kFloorTop + 1};

class EnemyTemplatesTest : public ::testing::Test {
 protected:
  EnemyTemplatesTest() {
    game.stepSeconds(3);  // the first stage is in and faded in
    // A flat floor in place of the stage, inside its movement range.
    if (game::StageManager* manager = game::StageManager::Instance(engine()))
      if (eng::GameObject* stage = manager->currentlyStage.get()) engine().destroy(stage);
    eng::GameObject* floor = engine().createObject("Floor");
    floor->setLayer(game::Layers::Ground);
    floor->setPosition({20, kFloorTop - 0.5f});
    floor->addComponent<eng::BoxCollider>()->setSize({60, 1});
    game.step();
  }

  eng::Engine& engine() { return game.engine(); }

  eng::GameObject* place(const Kind& kind, Vec2 at = kPlace) {
    eng::GameObject* enemy = engine().instantiate(kind.name, at);
    EXPECT_NE(enemy, nullptr);
    return enemy;
  }

  eng::testing::TestGame game{{.scene = "inGame"}};
};

TEST_F(EnemyTemplatesTest, EachWalkerRestsOnItsColliderWithItsPictureOnItsFeet) {
  for (const Walker& walker : kWalkers) {
    SCOPED_TRACE(walker.name);
    eng::GameObject* enemy = place(walker);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->tag(), game::Tags::Enemy);
    EXPECT_EQ(enemy->layer(), game::Layers::Enemy);
    game.stepSeconds(1.5);
    const eng::Rect body = enemy->getComponent<eng::Collider>()->bounds();
    eng::GameObject* sprite = enemy->findChild("Sprite");
    ASSERT_NE(sprite, nullptr);
    const eng::Rect picture = sprite->getComponent<eng::SpriteRenderer>()->bounds();
    EXPECT_NEAR(enemy->getComponent<eng::Rigidbody>()->velocity().y, 0, 0.01f) << "at rest";
    EXPECT_NEAR(body.y, kFloorTop, 0.03f) << "the collider stands on the floor";
    EXPECT_NEAR(picture.y, body.y, 1.5f * kPixel) << "the picture's feet are the collider's";
    EXPECT_LE(picture.x, body.x + kPixel) << "the collider stays within the picture";
    EXPECT_GE(picture.x + picture.w, body.x + body.w - kPixel);
    EXPECT_GE(body.h, picture.h * 0.5f) << "hits land on most of what is drawn";
    engine().destroy(enemy);
    game.step();
  }
}

TEST_F(EnemyTemplatesTest, EachEnemyDiesInAFairNumberOfHitsIntoAFallingBodyOfItsOwnPicture) {
  const std::filesystem::path assets = game.app().assetsRoot();
  std::vector<Kind> kinds(std::begin(kWalkers), std::end(kWalkers));
  kinds.insert(kinds.end(), std::begin(kFliers), std::end(kFliers));
  kinds.insert(kinds.end(), std::begin(kBotFlies), std::end(kBotFlies));
  kinds.insert(kinds.end(), std::begin(kSwimmers), std::end(kSwimmers));
  for (const Kind& walker : kinds) {
    SCOPED_TRACE(walker.name);
    eng::GameObject* enemy = place(walker);
    ASSERT_NE(enemy, nullptr);
    game.step();
    auto* health = enemy->getComponent<game::EnemyHealth>();
    ASSERT_NE(health, nullptr);
    ASSERT_NE(health->deathSound, nullptr);
    const std::string sound = std::filesystem::path(health->deathSound->name()).filename().string();
    EXPECT_TRUE(std::filesystem::exists(assets / "sounds" / (sound + ".wav"))) << sound;

    eng::ObjectRef alive{enemy};
    int hits = 0;
    for (; alive && hits < 100; ++hits) {
      health->Damage({7, 7, game::Element::Type::None}, enemy->position());
      game.step();
    }
    EXPECT_GE(hits, 3) << "no enemy falls to one or two swings";
    EXPECT_LE(hits, walker.mostHits);

    auto* body = engine().findObjectOfType<game::DroppedBody>();
    ASSERT_NE(body, nullptr) << "the enemy leaves a body";
    const std::vector<eng::SpriteId>* pictures = game.app().renderer().sprites().sheet(walker.sheet);
    ASSERT_NE(pictures, nullptr);
    EXPECT_THAT(*pictures, Contains(body->gameObject().getComponent<eng::SpriteRenderer>()->sprite()));
    engine().destroy(&body->gameObject());
    game.step();
  }
}

TEST_F(EnemyTemplatesTest, EachFlierHoldsItselfInTheAirAtAboutItsFlyingHeight) {
  std::vector<Kind> kinds(std::begin(kFliers), std::end(kFliers));
  kinds.insert(kinds.end(), std::begin(kBotFlies), std::end(kBotFlies));
  for (const Kind& flier : kinds) {
    const bool keepsHeight = std::find(std::begin(kBotFlies), std::end(kBotFlies), flier) == std::end(kBotFlies);
    SCOPED_TRACE(flier.name);
    eng::GameObject* enemy = place(flier, {kPlace.x, kFloorTop + 3});
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->tag(), game::Tags::Enemy);
    EXPECT_EQ(enemy->layer(), game::Layers::Enemy);
    ASSERT_NE(enemy->findChild("Sprite"), nullptr);
    game.stepSeconds(4);
    const float above = enemy->position().y - kFloorTop;
    EXPECT_GT(above, keepsHeight ? 1.0f : 0.0f) << "off the floor";
    EXPECT_LT(above, 9) << "not flown off";
    engine().destroy(enemy);
    game.step();
  }
}

TEST_F(EnemyTemplatesTest, ABomberOverThePlayerDropsWhatItCarriesOnIt) {
  for (const Kind& bomber : {kFliers[2], kFliers[3]}) {
    SCOPED_TRACE(bomber.name);
    eng::GameObject* player = engine().findWithTag(game::Tags::Player);
    ASSERT_NE(player, nullptr);
    const int before = game::PlayerHealth_Status::Hp();
    eng::GameObject* enemy = place(bomber, player->position() + Vec2{0, 4.5f});
    ASSERT_NE(enemy, nullptr);
    bool dropped = false;
    for (int frame = 0; frame < 400 && game::PlayerHealth_Status::Hp() == before; ++frame) {
      game.step();
      for (eng::GameObject* shot : engine().findAllWithTag(game::Tags::EnemyBullet))
        dropped = dropped || shot->layer() == game::Layers::EnemyBullet;
    }
    EXPECT_TRUE(dropped) << "an enemy-side shot";
    EXPECT_LT(game::PlayerHealth_Status::Hp(), before) << "that hit the player";
    engine().destroy(enemy);
    game.step();
  }
}

}  // namespace
