/*
 * Checks how status records are saved, loaded, reset and erased. The moment table runs on a list
 * of its own, whose records only note their names when saved. The fixture instead uses the records
 * of a running game and compares the whole store as text, so a value that is missed shows up by
 * file and key. The last test checks that a new game resets state left over from before it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "game/core/StatusRecords.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/WingUnit.h"
#include "tests/support/TestGame.h"

namespace {

using game::SaveMoment;
using game::StatusRecord;
using game::StatusRecords;

// The real records of a game whose play scene is open and loaded.
class StatusRecordsTest : public ::testing::Test {
 protected:
  StatusRecordsTest() {
    game.openScene("inGame");
    game.step(3);
  }
  const StatusRecords& records() { return *game.engine().get<StatusRecords>(); }
  // A record is saved only at the moments it lists, so it takes all four to reach every record.
  void saveAtEveryMoment() {
    for (SaveMoment moment :
         {SaveMoment::PlayStage, SaveMoment::AnyStage, SaveMoment::HubStart, SaveMoment::LeavingForHub}) {
      records().save(moment);
    }
  }
  /// "file/key = value" of every stored value.
  std::set<std::string> stored() {
    std::set<std::string> values;
    for (const auto& entry : game.engine().get<eng::Store>()->entries()) {
      values.insert(entry.file + "/" + entry.key + " = " + entry.value);
    }
    return values;
  }

  eng::testing::TestGame game;
};

struct MomentCase {
  const char* name;
  SaveMoment moment;
  std::vector<std::string> saved;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MomentCase.
void PrintTo(const MomentCase& each, std::ostream* out) { *out << each.name; }

class SaveMomentTest : public ::testing::TestWithParam<MomentCase> {};

TEST_P(SaveMomentTest, ASaveWalksTheRecordsOfThatMomentInTheOrderTheyRegistered) {
  eng::testing::TestGame game;
  StatusRecords list(game.engine());
  std::vector<std::string> saved;
  // The save function runs after this lambda has returned, so it copies name. It refers to saved,
  // so that all records append to the same vector in the order they are called.
  auto record = [&saved](std::string name, std::vector<SaveMoment> moments) {
    return StatusRecord{.name = name,
                        .savedAt = std::move(moments),
                        .save = [&saved, name](eng::Engine&, eng::Store&) { saved.push_back(name); }};
  };
  list.add(record("run", {SaveMoment::PlayStage}));
  list.add(record("look", {SaveMoment::AnyStage, SaveMoment::HubStart}));
  list.add(record("clock", {SaveMoment::AnyStage, SaveMoment::HubStart, SaveMoment::LeavingForHub}));
  list.add({.name = "unsaved", .savedAt = {SaveMoment::PlayStage}});  // no save operation: skipped
  // At HubStart, for example, "run" is passed over and "look" and "clock" are noted, in the order
  // they were added.
  list.save(GetParam().moment);
  EXPECT_EQ(saved, GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveMomentTest,
                         ::testing::Values(MomentCase{"PlayStage", SaveMoment::PlayStage, {"run"}},
                                           MomentCase{"AnyStage", SaveMoment::AnyStage, {"look", "clock"}},
                                           MomentCase{"HubStart", SaveMoment::HubStart, {"look", "clock"}},
                                           MomentCase{"LeavingForHub", SaveMoment::LeavingForHub, {"clock"}}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(StatusRecordsTest, EveryRecordLoadsWhatItSaved) {
  records().maximise();
  saveAtEveryMoment();
  const std::set<std::string> saved = stored();
  // Puts the values in memory back to their start, so the load has to restore them from the store.
  // A value it misses would be saved again as a new run has it, and differ from the maximised one
  // in the first snapshot.
  records().startNewRun();
  records().load();
  saveAtEveryMoment();
  EXPECT_EQ(stored(), saved) << "a record saves a value it does not load back";
}

TEST_F(StatusRecordsTest, TheFullResetDeletesEverythingTheRecordsSaved) {
  records().maximise();
  saveAtEveryMoment();
  // The erase answers only for what the records saved, so this key has to go first or the store
  // would not end up empty.
  game.engine().get<eng::Store>()->deleteKey("LastLoadedStage");  // the stage manager's own
  records().erase();
  EXPECT_EQ(stored(), std::set<std::string>{});
}

TEST(NewRunTest, TheWingsStartAtRestLikeTheOtherRecords) {
  // These values are static and outlive any one game. They are spoiled before the new game is
  // built, so its start has to put them right.
  game::WingUnit::state = "Fly";
  game::WingUnit::isRight = false;
  game::WingUnit::Landed = true;
  game::PlayerHealth_Status::Hp(3);
  eng::testing::TestGame fresh;
  EXPECT_EQ(game::PlayerHealth_Status::Hp(), game::PlayerHealth_Status::kStartingMax);
  EXPECT_EQ(game::WingUnit::state, "Rest");
  EXPECT_TRUE(game::WingUnit::isRight);
  EXPECT_FALSE(game::WingUnit::Landed);
}

}  // namespace
