// The bot's recorded whole run (tests/runs/bot-full-run.txt, written by
// tools/bot/record-full-run.sh) played back without the bot: from an empty store through every
// stage and back to the hub without a death, ending on the same run report as the bot's own run did.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/core/RunTally.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/InventoryManager.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

constexpr const char* kRun = "tests/runs/bot-full-run.txt";
constexpr const char* kReport = "tests/runs/bot-full-run.json";
constexpr int kStages = 10;  // the play stages of the run

TEST(BotFullRunTest, TheRecordingEndsOnTheBotsRunReport) {
  using eng::testing::recordingFlag;
  const auto frames = static_cast<int>(recordingFlag(kRun, "--frames"));
  ASSERT_GT(frames, 0) << "no --frames in the first line of " << kRun;
  eng::testing::TestGame game({.seed = static_cast<std::uint64_t>(recordingFlag(kRun, "--seed")),
                               .frameTime = recordingFlag(kRun, "--fixed-dt"),
                               .scene = "Boot",
                               .input = kRun});
  game.step(frames - 1);  // the harness stepped the first frame
  eng::testing::TempDir folder("orbit-bot-run");
  std::string error;
  ASSERT_TRUE(game.app().report().write(game.engine(), folder.path() / "report.json", error)) << error;
  EXPECT_EQ(eng::testing::readFile(folder.path() / "report.json"), eng::testing::readFile(kReport));
  // A whole run without a death: back in the hub with every stage's sign used, weapons in hand.
  EXPECT_EQ(game.engine().scene().name(), game::Scenes::Hub);
  EXPECT_EQ(game.engine().get<game::RunTally>()->signsUsed, kStages);
  EXPECT_FALSE(game.engine().findObjectOfType<game::InventoryManager>()->GetCurrentEquipments().empty());
}

}  // namespace
