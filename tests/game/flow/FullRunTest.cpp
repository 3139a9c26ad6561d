// A whole run played from a recorded input file: the bot's run (tests/runs/bot-full-run.txt,
// written by tools/bot/record-full-run.sh) from the hub's Start button through every play stage
// and back to the hub. The store is read every frame: "LastLoadedStage" and the saved records
// change only at the stage loads, as the save table says. Two more recordings never hold the chord:
// in first-stage-by-weapons.txt (the bot's, with --record) the gift weapon and what the knight
// picks up on the way clear the first stage, in first-stage-by-bow-and-gun.txt (written by
// tools/fullrun/search.py) a bow and a gun he starts with do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"
#include "tests/support/Files.h"
#include "tests/support/TestGame.h"

namespace {

using game::SaveKeys::Coin;
using game::SaveKeys::LastLoadedStage;
using game::SaveKeys::PlayerMaxHp;

/// What the store says of the run at one moment.
struct Saved {
  std::string scene;
  int stage = -1;  // "LastLoadedStage", -1 when the key is absent
  int maxHp = -1;  // "PlayerMaxHp", -1 when absent
  int coins = -1;
  bool operator==(const Saved&) const = default;
};

Saved savedNow(eng::Engine& engine) {
  const eng::Store& store = *engine.get<eng::Store>();
  auto value = [&](std::string_view key) { return store.hasKey(key) ? store.getInt(key, -1) : -1; };
  return {engine.scene().name(), value(LastLoadedStage), value(PlayerMaxHp), value(Coin)};
}

std::ostream& operator<<(std::ostream& out, const Saved& s) {
  return out << s.scene << " stage " << s.stage << " maxHp " << s.maxHp << " coins " << s.coins;
}

constexpr const char* kFullRun = "tests/runs/bot-full-run.txt";
constexpr int kPlayStages = 10;

/// The player's maximum health in memory, as the run report reads it.
int liveMaxHp(eng::testing::TestGame& game) {
  const eng::Value report = game.app().report().build(game.engine());
  const eng::Value* player = report.find("player");
  return player && player->isObject() ? static_cast<int>(player->getNumber("maxHp", -1)) : -1;
}

TEST(FullRunTest, ARecordedRunGoesFromTheHubThroughEveryStageAndBackSavingAtEachStageLoad) {
  using eng::testing::recordingFlag;
  eng::testing::TestGame game({.seed = static_cast<std::uint64_t>(recordingFlag(kFullRun, "--seed")),
                               .frameTime = recordingFlag(kFullRun, "--fixed-dt"),
                               .scene = "Boot",
                               .input = kFullRun});
  eng::Engine& engine = game.engine();
  std::vector<Saved> moments{savedNow(engine)};
  bool liveAheadOfStore = false;  // a maximum raised in play, not yet saved
  const int frames = static_cast<int>(recordingFlag(kFullRun, "--frames"));
  ASSERT_GT(frames, 0) << "no --frames in the first line of " << kFullRun;
  for (int frame = 1; frame < frames; ++frame) {  // the harness stepped the first frame
    game.step();
    const Saved now = savedNow(engine);
    const Saved& last = moments.back();
    if (now.stage >= 0 && frame % 30 == 0 && liveMaxHp(game) > now.maxHp) liveAheadOfStore = true;
    if (now.scene == last.scene && now.stage == last.stage) {
      EXPECT_EQ(now, last) << "at frame " << frame << ": the store changed between two stage loads";
      continue;
    }
    moments.push_back(now);
  }

  // The scenes and the stage saved at each load, in order: nothing of the run before the first
  // play stage, then each stage once, then the hub, which forgets the stage.
  std::vector<std::pair<std::string, int>> stages;
  for (const Saved& m : moments) stages.emplace_back(m.scene, m.stage);
  std::vector<std::pair<std::string, int>> expected = {{"Boot", -1}, {"Start", -1}, {"inGame", -1}};
  for (int stage = 0; stage < kPlayStages; ++stage) expected.emplace_back("inGame", stage);
  expected.emplace_back("Start", -1);
  EXPECT_EQ(stages, expected);
  EXPECT_EQ(moments[3].maxHp, 100) << "the first play stage saves the defaults";
  EXPECT_EQ(moments[3].coins, 0);
  EXPECT_TRUE(liveAheadOfStore) << "dust raised the live maximum while the store kept the last load's";

  // Back in the hub, what was won is kept.
  const eng::Value report = game.app().report().build(engine);
  EXPECT_EQ(report.find("scene")->asString(), "Start");
  EXPECT_EQ(moments.back().coins, report.find("coins")->asInt());
  EXPECT_EQ(moments.back().maxHp, report.find("player")->getNumber("maxHp", -1));
  const eng::Value& signs = *report.find("signs");
  EXPECT_EQ(signs.getNumber("used", 0), kPlayStages);
  EXPECT_GE(report.find("killed")->asInt(), 2 * kPlayStages) << "each stage's sign waits for two enemies at least";
  EXPECT_TRUE(report.find("player")->find("alive")->asBool());
}

/// A recorded run of the first stage that never touches the development keys, played from the
/// boot scene with the seed it was found with (the first line of the file says which) on a save
/// holding `equipment`, until the meadow's exit sign takes the knight on.
/// Answers the run report at that moment and the first weapon he held.
struct FirstStage {
  eng::Value report;
  std::string firstWeapon;
  bool cleared = false;
};

FirstStage playFirstStage(const std::string& recording, std::uint64_t seed, const std::vector<std::string>& equipment) {
  std::ifstream lines(recording);
  EXPECT_TRUE(lines) << recording;
  for (std::string line; std::getline(lines, line);)
    for (const char* key : {"key down M", "key down K", "key down X", "key down N"})
      EXPECT_EQ(line.find(key), std::string::npos) << "the run must not use the development keys: " << line;

  eng::testing::TestGame game({.seed = seed, .frameTime = 0.016666, .scene = "Boot", .input = recording});
  eng::Engine& engine = game.engine();
  if (!equipment.empty()) engine.get<eng::Store>()->setStringList("Equipments", equipment);
  FirstStage run;
  const auto stage = [&] { return savedNow(engine).stage; };
  for (int frame = 0; frame < 4000 && stage() != 1; ++frame) {
    game.step();
    const eng::Value now = game.app().report().build(engine);  // held is read from it below
    const eng::Value* held = now.find("equipment");
    if (run.firstWeapon.empty() && held && held->size() > 0) run.firstWeapon = (*held)[0].asString();
  }
  run.cleared = stage() == 1;
  run.report = game.app().report().build(engine);
  return run;
}

void expectClearedByWeapons(const FirstStage& run) {
  ASSERT_TRUE(run.cleared) << "the meadow's exit sign was never used";
  EXPECT_EQ(run.report.find("signs")->getNumber("used", 0), 1);
  EXPECT_GE(run.report.find("killed")->asInt(), 2) << "the meadow's sign waits for two enemies";
  EXPECT_EQ(run.report.find("player")->getNumber("maxHp", 0), 100) << "the chord's maximum stats were never used";
}

TEST(FullRunTest, TheGiftWeaponAndThePickupsClearTheFirstStageWithoutTheDevelopmentKeys) {
  const FirstStage run = playFirstStage("tests/game/flow/runs/first-stage-by-weapons.txt", 26, {});
  expectClearedByWeapons(run);
  const std::vector<std::string> gifts = {"Bronze Sword", "Electric Knife", "Hand Axe", "Morning Star"};
  EXPECT_NE(std::find(gifts.begin(), gifts.end(), run.firstWeapon), gifts.end()) << "first held: " << run.firstWeapon;
  EXPECT_EQ((*run.report.find("equipment"))[0].asString(), run.firstWeapon) << "the gift stays in slot 0";
}

// The run starts armed with a bow and a gun, so no gift is given; it may pick up more on the way.
TEST(FullRunTest, ABowAndAGunClearTheFirstStage) {
  const FirstStage run = playFirstStage("tests/game/flow/runs/first-stage-by-bow-and-gun.txt", 3, {"Short Bow", "Flint Pistol"});
  expectClearedByWeapons(run);
  const eng::Value& held = *run.report.find("equipment");
  ASSERT_GE(held.size(), 2u);
  EXPECT_EQ(held[0].asString(), "Short Bow");
  EXPECT_EQ(held[1].asString(), "Flint Pistol");
}

}  // namespace
