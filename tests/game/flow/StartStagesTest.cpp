/*
 * Looks numbers up in a hand-built table of two ranges, inside them and outside both.
 */
#include <gtest/gtest.h>

#include "game/flow/StartStages.h"
#include "tests/support/TestGame.h"

namespace {

TEST(StartStagesTest, ATableWithoutAMatchingRangeGivesItsFirstEntry) {
  eng::testing::TestGame game;
  game::StartStage table;
  table.data = {{{3, 4}, 7}, {{5, 9}, 2}};
  game::StartStages stages;
  stages.startstageData = game::AssetRef<game::StartStage>::of("test", &table);
  // 4 closes the range 3..4 and 5 opens 5..9, so both ends count as inside.
  EXPECT_EQ(stages.GetStartStageNumber(4), 7);
  EXPECT_EQ(stages.GetStartStageNumber(5), 2);
  // 0 and 10 match nothing; 10 gives 7, not the 2 of its nearest range.
  EXPECT_EQ(stages.GetStartStageNumber(0), 7);
  EXPECT_EQ(stages.GetStartStageNumber(10), 7);
}

}  // namespace
