// The bot in the real game, headless: from an empty store it starts at the hub, clears the first
// stage and enters the next; it goes on after a death; its recorded input replays its run
// without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/combat/Element.h"
#include "game/core/RunTally.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"
#include "game/items/TradeSystemStatus.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/weapons/InventoryManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace game {
namespace {

using eng::testing::TestGame;

constexpr int kFirstStageFrames = 9000;  // the bot clears the first stage well within this

bool inStage(TestGame& game, int number) {
  if (game.engine().scene().name() != "inGame") return false;
  const StageManager* manager = StageManager::Instance(game.engine());
  return manager && manager->currentStage() == number;
}

/// What a run has come to: the knight, the purse, the equipment, the tally.
struct RunState {
  std::string scene;
  int stage = 0;
  eng::Vec2 knight;
  int hp = 0, coins = 0, killed = 0, signsUsed = 0;
  std::vector<std::string> equipment;
  bool operator==(const RunState&) const = default;
};

RunState stateOf(TestGame& game) {
  RunState state;
  eng::Engine& engine = game.engine();
  state.scene = engine.scene().name();
  if (const StageManager* manager = StageManager::Instance(engine)) state.stage = manager->currentStage();
  if (const eng::GameObject* knight = engine.findWithTag(Tags::Player)) state.knight = knight->position();
  state.hp = PlayerHealth_Status::Hp();
  state.coins = TradeSystem_Status::coin();
  if (const RunTally* tally = engine.get<RunTally>()) {
    state.killed = tally->killed;
    state.signsUsed = tally->signsUsed;
  }
  if (const InventoryManager* inventory = engine.findObjectOfType<InventoryManager>()) state.equipment = inventory->GetCurrentEquipments();
  return state;
}

TEST(BotRunTest, ClearsTheFirstStageFromTheHub) {
  TestGame game({.seed = 3, .scene = "Boot", .bot = true});
  ASSERT_TRUE(game.stepUntil([&] { return inStage(game, 0); }, 600)) << "the bot never left the hub";
  ASSERT_TRUE(game.stepUntil([&] { return inStage(game, 1); }, kFirstStageFrames)) << "the first stage was not cleared";
  EXPECT_EQ(game.engine().get<RunTally>()->signsUsed, 1);
  EXPECT_FALSE(PlayerHealth_Status::isDead());
}

TEST(BotRunTest, StartsAgainAfterADeath) {
  TestGame game({.seed = 3, .scene = "Boot", .bot = true});
  ASSERT_TRUE(game.stepUntil([&] { return inStage(game, 0); }, 600));
  game.step(120);
  eng::GameObject* knight = game.engine().findWithTag(Tags::Player);
  ASSERT_NE(knight, nullptr);
  knight->getComponent<PlayerHealth>()->Damage({100000, 100000}, knight->position());
  ASSERT_TRUE(game.stepUntil([&] { return game.engine().scene().name() == Scenes::Hub; }, 1200)) << "no way back to the hub";
  EXPECT_TRUE(game.stepUntil([&] { return inStage(game, 0) && !PlayerHealth_Status::isDead(); }, 600))
      << "the bot did not start again";
}

TEST(BotRunTest, ItsRecordingReplaysTheRunWithoutIt) {
  constexpr int kFrames = 2400;  // the hub, the start and a good part of the first stage
  eng::testing::TempDir folder("orbit-bot-recording");
  const auto file = folder.path() / "bot.txt";
  RunState played, replayed;
  {
    TestGame game({.seed = 3, .scene = "Boot", .record = file, .bot = true});
    game.step(kFrames);
    played = stateOf(game);
  }
  {
    TestGame game({.seed = 3, .scene = "Boot", .input = file});
    game.step(kFrames);
    replayed = stateOf(game);
  }
  EXPECT_EQ(played.scene, "inGame");
  EXPECT_GT(played.knight.x, 10) << "the bot went nowhere: nothing to compare";
  EXPECT_TRUE(played == replayed) << "played at " << played.knight.x << ", " << played.knight.y << "; replayed at "
                                  << replayed.knight.x << ", " << replayed.knight.y;
}

}  // namespace
}  // namespace game
