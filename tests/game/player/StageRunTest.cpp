// The player driven by injected touches through a real stage: running, jumping, dropping through
// a one-way platform and swimming.
#include <gtest/gtest.h>

#include <optional>

#include "engine/app/App.h"
#include "engine/app/TiledStage.h"
#include "engine/data/TiledMap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/store/Store.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerMove.h"
#include "tests/support/TestGame.h"

namespace {

class StageRunTest : public ::testing::Test {
 protected:
  StageRunTest() {
    game.engine().get<eng::Store>()->setInt("LastLoadedStage", 0);
    game.openScene("inGame");
    game.stepUntil([] {
      auto* m = game::StageManager::Instance();
      return m && m->fadepanel && !m->fadepanel->gameObject().activeSelf();
    }, 400);
    player = game.engine().findWithTag("Player");
    move = player->getComponent<game::PlayerMove>();
    eng::GameObject* stage = game::StageManager::Instance()->currentlyStage.get();
    origin = stage->position();
    map = eng::loadTiledMap(eng::App::findAssetsRoot() / stage->getComponent<eng::TiledStage>()->map);
  }

  /// The top middle of the first one-way cell of the map, in world units.
  std::optional<eng::Vec2> platformTop() const {
    for (const auto& layer : map->layers) {
      if (layer.properties.getString("collision") != "oneway") continue;
      for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x)
          if (!layer.cell(x, y).empty())
            return origin + map->toWorld({x * 16.0f + 8, y * 16.0f});
    }
    return std::nullopt;
  }
  std::optional<eng::Vec2> poolCentre() const {
    for (const auto& layer : map->layers)
      for (const auto& object : layer.objects)
        if (object.type == "water") return origin + map->objectCenter(object);
    return std::nullopt;
  }
  bool settled() { return move->isLanded && std::abs(move->GetVelocity().y) < 1e-3f; }
  void stick(eng::TouchPhase phase, eng::Vec2 at) { game.touch(0, phase, at); game.step(); }

  eng::testing::TestGame game;
  eng::GameObject* player = nullptr;
  game::PlayerMove* move = nullptr;
  eng::Vec2 origin;
  std::optional<eng::TiledMap> map;
};

TEST_F(StageRunTest, TouchesRunJumpDropAndSwim) {
  ASSERT_TRUE(map);
  ASSERT_TRUE(game.stepUntil([this] { return settled(); }, 120));
  const eng::Vec2 start = player->position();

  // Run: the stick dragged right on the left half.
  stick(eng::TouchPhase::Began, {200, 300});
  stick(eng::TouchPhase::Moved, {260, 300});
  game.stepSeconds(0.5);
  EXPECT_GT(player->position().x, start.x + 1.5f);
  stick(eng::TouchPhase::Ended, {260, 300});

  // Jump: a touch low on the right half.
  ASSERT_TRUE(game.stepUntil([this] { return settled(); }, 120));
  const float ground = player->position().y;
  game.touch(1, eng::TouchPhase::Began, {1000, 200});
  float top = ground;
  for (int frame = 0; frame < 30; ++frame) {
    game.step();
    top = std::max(top, player->position().y);
  }
  game.touch(1, eng::TouchPhase::Ended, {1000, 200});
  EXPECT_GT(top, ground + 1.5f);

  // Drop through a one-way platform with the stick pulled down.
  auto platform = platformTop();
  ASSERT_TRUE(platform) << "the stage has one-way platforms";
  player->getComponent<eng::Rigidbody>()->setPosition({platform->x, platform->y + 1});
  ASSERT_TRUE(game.stepUntil([this] { return settled(); }, 180));
  EXPECT_GT(player->position().y, platform->y) << "standing on the platform";
  stick(eng::TouchPhase::Began, {200, 300});
  stick(eng::TouchPhase::Moved, {200, 240});
  stick(eng::TouchPhase::Ended, {200, 240});
  eng::GameObject* planks = nullptr;
  game.engine().forEachObject([&planks](eng::GameObject& o) {
    if (o.layer() == 13 && o.getComponent<eng::TilemapCollider>()) planks = &o;
  });
  ASSERT_NE(planks, nullptr);
  auto* physics = game.engine().get<eng::PhysicsWorld>();
  const auto& body = *player->getComponent<eng::Collider>();
  const auto& platformCollider = *planks->getComponent<eng::TilemapCollider>();
  EXPECT_TRUE(physics->isIgnoringCollision(body, platformCollider));
  game.stepSeconds(0.45);
  EXPECT_TRUE(physics->isIgnoringCollision(body, platformCollider));
  EXPECT_LT(player->position().y, platform->y - 0.5f) << "fell through";
  game.stepSeconds(0.1);
  EXPECT_FALSE(physics->isIgnoringCollision(body, platformCollider)) << "the platform holds again after 0.5 s";

  // Swim: in the pool, holding jump rises.
  auto pool = poolCentre();
  ASSERT_TRUE(pool);
  player->getComponent<eng::Rigidbody>()->setPosition(*pool);
  game.step(3);
  EXPECT_TRUE(move->IsInWater());
  const float depth = player->position().y;
  game.touch(1, eng::TouchPhase::Began, {1000, 200});
  game.stepSeconds(0.4);
  EXPECT_GT(player->position().y, depth + 0.5f) << "holding jump swims upwards";
  game.touch(1, eng::TouchPhase::Ended, {1000, 200});
}

}  // namespace
