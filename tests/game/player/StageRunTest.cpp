// The player driven by injected touches and gamepads through a real stage: running, jumping,
// dropping through a one-way platform and swimming.
#include <gtest/gtest.h>

#include <optional>

#include "engine/app/App.h"
#include "engine/app/TiledStage.h"
#include "engine/data/TiledMap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerMove.h"
#include "game/player/PlayerMoveStatus.h"
#include "tests/support/TestGame.h"

namespace {

// Places in the stage are looked up in the same Tiled map the stage was built from, so the tests
// hold no fixed coordinates for platforms or water.
class StageRunTest : public ::testing::Test {
 protected:
  StageRunTest() {
    // Written before the scene opens, so the value is in place when the stage is chosen.
    game.engine().get<eng::Store>()->setInt("LastLoadedStage", 0);
    game.openScene("inGame");
    game.stepUntil([this] {
      auto* m = game::StageManager::Instance(game.engine());
      return m && m->fadepanel && !m->fadepanel->gameObject().activeSelf();
    }, 400);
    player = game.engine().findWithTag("Player");
    move = player->getComponent<game::PlayerMove>();
    eng::GameObject* stage = game::StageManager::Instance(game.engine())->currentlyStage.get();
    origin = stage->position();
    // A failed load leaves the optional empty. Fatal gtest assertions cannot be used in a
    // constructor, so each test asserts the map first; the two lookups below dereference it
    // unchecked.
    map = eng::loadTiledMap(eng::App::findAssetsRoot() / stage->getComponent<eng::TiledStage>()->map);
  }

  /// The top middle of the first one-way cell of the map, in world units.
  std::optional<eng::Vec2> platformTop() const {
    // Layers without the one-way property are skipped, and one that has it but holds no cells
    // falls through to the next.
    for (const auto& layer : map->layers) {
      if (layer.properties.getString("collision") != "oneway") continue;
      // Rows are scanned first, so the result is the leftmost filled cell of the topmost filled
      // row. Cells are 16 pixels wide: cell (3, 5) gives pixel (56, 80), the middle of its top
      // edge, which is then converted to world units and moved by the stage's origin.
      for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x)
          if (!layer.cell(x, y).empty())
            return origin + map->toWorld({x * 16.0f + 8, y * 16.0f});
    }
    return std::nullopt;
  }
  // The first object of type "water" in layer order wins; without one the result is empty, and the
  // caller has to check it.
  std::optional<eng::Vec2> poolCentre() const {
    for (const auto& layer : map->layers)
      for (const auto& object : layer.objects)
        if (object.type == "water") return origin + map->objectCenter(object);
    return std::nullopt;
  }
  // Being landed is not enough by itself: the vertical speed must have died down too, so that a
  // height read next is a resting height.
  bool settled() { return move->isLanded && std::abs(move->GetVelocity().y) < 1e-3f; }
  // Finger 0 plays the stick throughout; jumps use finger 1, so the two never share a touch.
  void stick(eng::TouchPhase phase, eng::Vec2 at) { game.touch(0, phase, at); game.step(); }

  eng::testing::TestGame game;
  eng::GameObject* player = nullptr;
  game::PlayerMove* move = nullptr;
  eng::Vec2 origin;
  std::optional<eng::TiledMap> map;
};

TEST_F(StageRunTest, TheTouchStickRuns) {
  ASSERT_TRUE(map);
  ASSERT_TRUE(game.stepUntil([this] { return settled(); }, 120));
  const eng::Vec2 start = player->position();
  stick(eng::TouchPhase::Began, {200, 300});
  // 60 pixels at 96 dpi are 0.625 inch, beyond the third of an inch that already gives full power.
  stick(eng::TouchPhase::Moved, {260, 300});
  game.stepSeconds(0.5);
  EXPECT_GT(player->position().x, start.x + 1.5f);
  stick(eng::TouchPhase::Ended, {260, 300});
}

TEST_F(StageRunTest, ATouchLowOnTheRightHalfJumps) {
  ASSERT_TRUE(map);
  ASSERT_TRUE(game.stepUntil([this] { return settled(); }, 120));
  const float ground = player->position().y;
  game.touch(1, eng::TouchPhase::Began, {1000, 200});
  // The highest point is tracked frame by frame, since the jump may be past its peak when the loop
  // ends.
  float top = ground;
  for (int frame = 0; frame < 30; ++frame) {
    game.step();
    top = std::max(top, player->position().y);
  }
  game.touch(1, eng::TouchPhase::Ended, {1000, 200});
  EXPECT_GT(top, ground + 1.5f);
}

TEST_F(StageRunTest, TheStickPulledDownDropsThroughAOneWayPlatformForHalfASecond) {
  ASSERT_TRUE(map);
  auto platform = platformTop();
  ASSERT_TRUE(platform) << "the stage has one-way platforms";
  // Placed one unit above the platform, the player falls onto it and comes to rest, which a
  // one-way platform allows from above.
  player->getComponent<eng::Rigidbody>()->setPosition({platform->x, platform->y + 1});
  ASSERT_TRUE(game.stepUntil([this] { return settled(); }, 180));
  EXPECT_GT(player->position().y, platform->y) << "standing on the platform";
  // Screen y grows upwards, so going from 300 to 240 pulls the stick down. It is let go in the
  // next frame: the drop must last its full time without being held.
  stick(eng::TouchPhase::Began, {200, 300});
  stick(eng::TouchPhase::Moved, {200, 240});
  stick(eng::TouchPhase::Ended, {200, 240});
  eng::GameObject* planks = nullptr;
  // The platform's collider is found by layer and type, because the physics world is asked about
  // this exact pair of colliders.
  game.engine().forEachObject([&planks](eng::GameObject& o) {
    if (o.layer() == game::Layers::OneWay && o.getComponent<eng::TilemapCollider>()) planks = &o;
  });
  ASSERT_NE(planks, nullptr);
  auto* physics = game.engine().get<eng::PhysicsWorld>();
  const auto& body = *player->getComponent<eng::Collider>();
  const auto& platformCollider = *planks->getComponent<eng::TilemapCollider>();
  EXPECT_TRUE(physics->isIgnoringCollision(body, platformCollider));
  // 0.45 s plus the frames already stepped stays just short of the half second; the further 0.1 s
  // below goes past it.
  game.stepSeconds(0.45);
  EXPECT_TRUE(physics->isIgnoringCollision(body, platformCollider));
  EXPECT_LT(player->position().y, platform->y - 0.5f) << "fell through";
  game.stepSeconds(0.1);
  EXPECT_FALSE(physics->isIgnoringCollision(body, platformCollider)) << "the platform holds again after 0.5 s";
}

TEST_F(StageRunTest, HoldingJumpInThePoolSwimsUpwards) {
  ASSERT_TRUE(map);
  auto pool = poolCentre();
  ASSERT_TRUE(pool);
  player->getComponent<eng::Rigidbody>()->setPosition(*pool);
  // The water is noticed while stepping, so a few frames pass before it is checked. The depth is
  // read after them, which keeps any sinking in those frames out of the comparison.
  game.step(3);
  EXPECT_TRUE(move->IsInWater());
  const float depth = player->position().y;
  game.touch(1, eng::TouchPhase::Began, {1000, 200});
  game.stepSeconds(0.4);
  EXPECT_GT(player->position().y, depth + 0.5f) << "holding jump swims upwards";
  game.touch(1, eng::TouchPhase::Ended, {1000, 200});
}

// Any pad drives the knight: the left stick runs at its own power, south jumps (higher while
// held), and the pad's down or the stick pulled down drops through a one-way platform.
TEST_F(StageRunTest, AGamepadRunsJumpsAndDrops) {
  ASSERT_TRUE(map);
  ASSERT_TRUE(game.stepUntil([this] { return settled(); }, 120));
  eng::Input& input = game.input();
  // Full running speed is the fixed part plus the upgradable one; the stick's deflection scales
  // the sum.
  const float speed = game::PlayerMove_Status::fixspeed + static_cast<float>(game::PlayerMove_Status::speed());
  input.injectPadAxis(0, eng::PadAxis::LeftX, 0.5f);
  game.stepSeconds(0.3);
  EXPECT_NEAR(move->GetVelocity().x, 0.5f * speed, 0.05f) << "half the stick, half the speed";
  EXPECT_TRUE(move->IsRight());
  // 0.15 lies between the facing threshold of 0.1 and the dead zone of 0.2, so this lean turns
  // without running.
  input.injectPadAxis(0, eng::PadAxis::LeftX, -0.15f);
  game.step();
  EXPECT_FALSE(move->IsRight()) << "a small lean turns the knight, as on the touch stick";
  input.injectPadAxis(0, eng::PadAxis::LeftX, 0);
  game.step(2);
  EXPECT_NEAR(move->GetVelocity().x, 0.0f, 1e-3f) << "a centred stick stops";

  // Returns the height gained by a jump whose button is held for the given number of frames. It
  // waits for the player to settle first, so calls can follow each other.
  auto rise = [&](int heldFrames) {
    game.stepUntil([this] { return settled(); }, 180);
    const float ground = player->position().y;
    float top = ground;
    // The jump comes from pad 1 while pad 0 ran, which shows that input is not tied to one pad.
    input.injectPadButton(1, eng::PadButton::South, true);
    for (int frame = 0; frame < 90; ++frame) {
      // With 90 this never matches inside the loop, and the release after it ends the hold.
      if (frame == heldFrames) input.injectPadButton(1, eng::PadButton::South, false);
      game.step();
      top = std::max(top, player->position().y);
    }
    input.injectPadButton(1, eng::PadButton::South, false);
    return top - ground;
  };
  const float tap = rise(2);
  EXPECT_GT(tap, 1.0f);
  EXPECT_GT(rise(90), tap + 1.0f) << "held, the jump goes higher";

  auto platform = platformTop();
  ASSERT_TRUE(platform) << "the stage has one-way platforms";
  // Each entry presses or releases one way of pulling down, so both go through the same steps.
  const std::pair<const char*, std::function<void(bool)>> downs[] = {
      {"the pad's down", [&](bool down) { input.injectPadButton(0, eng::PadButton::Down, down); }},
      {"the stick pulled down", [&](bool down) { input.injectPadAxis(0, eng::PadAxis::LeftY, down ? -1.0f : 0); }},
  };
  for (const auto& [way, pull] : downs) {
    player->getComponent<eng::Rigidbody>()->setPosition({platform->x, platform->y + 1});
    ASSERT_TRUE(game.stepUntil([this] { return settled(); }, 180)) << way;
    ASSERT_GT(player->position().y, platform->y) << "standing on the platform";
    pull(true);
    // The pull lasts a single frame; the drop has to carry on after the release.
    game.step();
    pull(false);
    game.stepSeconds(0.45);
    EXPECT_LT(player->position().y, platform->y - 0.5f) << way << " drops through";
    // Brings the total past half a second, so the platform holds again before the next way has to
    // stand on it.
    game.stepSeconds(0.1);
  }
}

}  // namespace
