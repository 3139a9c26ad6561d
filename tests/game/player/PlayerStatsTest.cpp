/*
 * Checks the caps on the player's upgrades and what a fatal hit does to the scene. The status
 * values are reached through their classes, while the death test also follows the player object,
 * which is gone one frame after the hit.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/PlayerMoveStatus.h"
#include "tests/support/TestGame.h"

namespace {

using game::PlayerHealth_Status;
using game::PlayerMove_Status;

class PlayerStatsTest : public ::testing::Test {
 protected:
  PlayerStatsTest() {
    game.openScene("inGame");
    game.step(3);
  }
  eng::testing::TestGame game;
};

// Each upgrade overshoots its cap: 280 + 50 stops at 300, and 7 + 3 stops at 8.
TEST_F(PlayerStatsTest, UpgradesStopAtTheirLimits) {
  PlayerHealth_Status::Max(280);
  PlayerHealth_Status::AddMax(50);
  EXPECT_EQ(PlayerHealth_Status::Max(), 300);
  EXPECT_TRUE(PlayerHealth_Status::MaxHp_isLimit());
  PlayerMove_Status::speed(7);
  PlayerMove_Status::AddSpeed(3);
  EXPECT_EQ(PlayerMove_Status::speed(), 8);
  EXPECT_TRUE(PlayerMove_Status::speed_isMax());
  PlayerMove_Status::AddJumpPower(5);
  EXPECT_EQ(PlayerMove_Status::jumpPower(), 10);
  EXPECT_TRUE(PlayerMove_Status::jumpPower_isMax());
}

TEST_F(PlayerStatsTest, AFatalHitLeavesABodyAndStartsTheDeathPathInTheSameFrame) {
  eng::GameObject* player = game.engine().findWithTag("Player");
  // Copied before the hit, because the player object must not be used once the frame has removed
  // it.
  const eng::Vec2 at = player->position();
  // The damage is taken from the current hp, so the hit kills whatever the starting value is.
  PlayerHealth_Status::DecreaseHp(game.engine(), {PlayerHealth_Status::Hp() + 50, PlayerHealth_Status::Hp() + 50}, at);
  EXPECT_EQ(PlayerHealth_Status::Hp(), 0);
  game.step();
  EXPECT_EQ(game.engine().findWithTag("Player"), nullptr);
  eng::GameObject* body = game.engine().find("PlayerBody");
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->getComponent<eng::SpriteRenderer>()->hasSprite());
  EXPECT_NEAR(body->position().x, at.x, 0.5f);
}

}  // namespace
