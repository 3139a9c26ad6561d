/*
 * Drives the player's movement in a running stage through injected touches and keys, and reads the
 * result from the move component and the object's position. The fixture opens the scene and waits
 * for its fade to finish before looking up the player, so each test starts with a stage ready for
 * input. Drags are measured in inches, turned into pixels with the screen's dpi, and reach the
 * game only when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeColliders.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerMove.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/ui/EraseProgressButton.h"
#include "game/ui/OpenCloseOptionUI.h"
#include "game/ui/OptionUI.h"
#include "game/ui/SetTextByLanguage.h"
#include "tests/support/TestGame.h"

namespace {

constexpr float kDpi = 96;  // what a headless screen reports

// The player standing in the first play stage, with a finger at hand.
class PlayerMoveTest : public ::testing::Test {
 protected:
  PlayerMoveTest() {
    game.openScene("inGame");
    game.stepUntil([this] { return loaded(); }, 400);
    player = game.engine().findWithTag("Player");
    move = player->getComponent<game::PlayerMove>();
  }
  // The stage manager and its fade panel may not exist in the first frames, so both are checked
  // before asking whether the panel has been switched off.
  bool loaded() {
    auto* m = game::StageManager::Instance(game.engine());
    return m && m->fadepanel && !m->fadepanel->gameObject().activeSelf();
  }
  // One frame runs per touch event, so a Began and a Moved are never read in the same frame.
  void fingerDown(eng::Vec2 at, int finger = 0) {
    game.touch(finger, eng::TouchPhase::Began, at);
    game.step();
  }
  void fingerTo(eng::Vec2 at, int finger = 0) {
    game.touch(finger, eng::TouchPhase::Moved, at);
    game.step();
  }
  /// Drags the stick from its anchor by so many inches to the right.
  void dragInches(float inches) {
    fingerDown({300, 300});
    fingerTo({300 + inches * kDpi, 300});
  }

  eng::testing::TestGame game;
  eng::GameObject* player = nullptr;
  game::PlayerMove* move = nullptr;
};

// Power is three times the drag in inches: 0.05 inch gives 0.15, which is enough to turn but too
// little to run. The first drag to the left makes sure the turn to the right is a real change.
TEST_F(PlayerMoveTest, ASmallDragTurnsTheCharacterWithoutMovingIt) {
  fingerDown({300, 300});
  fingerTo({300 - 0.2f * kDpi, 300});
  ASSERT_FALSE(move->IsRight());
  fingerTo({300 + 0.05f * kDpi, 300});
  EXPECT_NEAR(move->GetDragPower().x, 0.15f, 1e-4);
  EXPECT_TRUE(move->IsRight()) << "above the facing threshold of 0.1";
  game.step(3);
  EXPECT_NEAR(move->GetVelocity().x, 0.0f, 1e-4) << "inside the dead zone of 0.2";
}

// One inch would be a power of 3 and is cut to 1. The anchor then sits at 396 pixels, so a finger
// at 386.4 is 0.1 inch to its left.
TEST_F(PlayerMoveTest, TheAnchorFollowsASaturatedDragSoTurningBackActsAtOnce) {
  dragInches(1);
  EXPECT_FLOAT_EQ(move->GetDragPower().x, 1.0f);
  fingerTo({300 + 0.9f * kDpi, 300});
  // The anchor had slid to the finger, so 0.1 inch back is already 0.3 the other way.
  EXPECT_NEAR(move->GetDragPower().x, -0.3f, 1e-3);
  EXPECT_FALSE(move->IsRight());
}

TEST_F(PlayerMoveTest, LiftingTheFingerZeroesThePowerButACanceledTouchDoesNot) {
  dragInches(0.2f);
  // The cancelled touch keeps the last power, 3 * 0.2 = 0.6; the same drag ended normally drops it
  // to exactly zero.
  game.touch(0, eng::TouchPhase::Canceled, {300 + 0.2f * kDpi, 300});
  game.step();
  EXPECT_NEAR(move->GetDragPower().x, 0.6f, 1e-3);
  dragInches(0.2f);
  game.touch(0, eng::TouchPhase::Ended, {300 + 0.2f * kDpi, 300});
  game.step();
  EXPECT_EQ(move->GetDragPower().x, 0.0f);
}

// Screen y grows upwards: 504 of 720 is too high to jump, 360 is low enough.
TEST_F(PlayerMoveTest, OnlyTheLowerPartOfTheRightHalfJumps) {
  const float height = 720;
  fingerDown({1000, 0.7f * height}, 1);
  EXPECT_FALSE(move->IsJumping());
  // The first finger is lifted so that the second touch counts as a new press.
  game.touch(1, eng::TouchPhase::Ended, {1000, 0.7f * height});
  game.step();
  fingerDown({1000, 0.5f * height}, 1);
  EXPECT_TRUE(move->IsJumping());
}

TEST_F(PlayerMoveTest, TouchesThatBeginOnAScreenButtonNeitherJumpNorSteer) {
  game.engine().find("Options")->getComponent<game::OpenCloseOptionUI>()->SwitchOpenClose();
  fingerDown({640, 380}, 1);  // the language button, low on the right half
  EXPECT_FALSE(move->IsJumping());
  fingerDown({300, 300});  // the dimmed panel covers the stick's half too
  fingerTo({400, 300});
  EXPECT_EQ(move->GetDragPower().x, 0.0f);
}

// The knock-back is capped per axis, 50 becoming at most 30 sideways and 3 upwards. The lower
// bound of 20 leaves room for what one frame takes off.
TEST_F(PlayerMoveTest, KnockBackIsClamped) {
  move->KnockBack({50, 50});
  game.engine().get<eng::PhysicsWorld>();
  game.step();
  EXPECT_LE(move->GetVelocity().x, 30.0f + 1e-3);
  EXPECT_GT(move->GetVelocity().x, 20.0f);
  EXPECT_LE(move->GetVelocity().y, 3.0f + 1e-3);
}

TEST_F(PlayerMoveTest, HoldingJumpJumpsHigherThanATap) {
  auto apex = [this](int heldFrames) {
    // The start height is only valid once the player is at rest, so the second call waits for the
    // first jump to end.
    game.stepUntil([this] { return move->isLanded && std::abs(move->GetVelocity().y) < 1e-3f; }, 300);
    const float start = player->position().y;
    float top = start;
    game.pressKey("Space");
    for (int frame = 0; frame < 150; ++frame) {
      // With 2 the key is down for frames 0 and 1. With 150 this never matches, and the release
      // after the loop ends the hold.
      if (frame == heldFrames) game.releaseKey("Space");
      game.step();
      top = std::max(top, player->position().y);
    }
    game.releaseKey("Space");
    return top - start;
  };
  const float tap = apex(2);
  const float hold = apex(150);
  EXPECT_NEAR(tap, 2.0f, 0.5f) << "a tap clears about two tiles";
  EXPECT_NEAR(hold, 4.0f, 0.6f) << "a full hold about four";
}

TEST_F(PlayerMoveTest, ThePlayerCannotLeaveTheMovementRange) {
  game::StageManager* manager = game::StageManager::Instance(game.engine());
  // The speed is far above running speed, so the limit is tested against a large step as well.
  player->getComponent<eng::Rigidbody>()->setVelocity({-500, 0});
  game.step(3);
  EXPECT_GE(player->position().x, manager->GetMin().x);
}

TEST_F(PlayerMoveTest, WaterSlowsRunningToSeventyPercent) {
  // A pool made for the test where the player stands.
  eng::GameObject* pool = game.engine().createObject("pool");
  pool->setLayer(4);
  pool->setPosition(player->position());
  auto* box = pool->addComponent<eng::BoxCollider>();
  box->setSize({6, 6});
  box->setTrigger(true);
  game.pressKey("D");
  // The pool has to be wide enough that the player is still inside after 60 frames of running.
  game.step(60);
  ASSERT_TRUE(move->IsInWater());
  const float speed = static_cast<float>(game::PlayerMove_Status::speed());
  // Multiplying by the current power avoids assuming that the key gives full power.
  EXPECT_NEAR(move->GetVelocity().x, 0.7f * speed * move->GetDragPower().x, 0.05f);
  game.releaseKey("D");
}

}  // namespace
