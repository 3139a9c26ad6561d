// The jewel counts: 0..10 each through every change, kept in the file "jewel"; a count stored
// above 10 loads as it is and the next change brings it back.
#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "game/items/JewelUnitStatus.h"
#include "tests/support/ProblemLog.h"
#include "tests/support/TestGame.h"

namespace {

using game::Jewel;
using game::JewelUnit_Status;

class JewelStatusTest : public ::testing::Test {
 protected:
  // The counts are static and outlive each test's game, so every test has to set them back to none
  // first.
  JewelStatusTest() { JewelUnit_Status::StartNewRun(); }
  eng::Store& store() { return *game.engine().get<eng::Store>(); }
  eng::testing::TestGame game;
};

TEST_F(JewelStatusTest, EveryChangeStaysWithinNothingAndTen) {
  JewelUnit_Status::ruby(14);
  EXPECT_EQ(JewelUnit_Status::ruby(), 10);
  EXPECT_TRUE(JewelUnit_Status::isMax(Jewel::Ruby));
  JewelUnit_Status::Add(Jewel::Ruby);
  EXPECT_EQ(JewelUnit_Status::ruby(), 10);
  // Taking from an empty kind stays at 0 and does not go negative.
  JewelUnit_Status::Delete(Jewel::Diamond);
  EXPECT_EQ(JewelUnit_Status::diamond(), 0);
  JewelUnit_Status::Add(Jewel::Emerald);
  EXPECT_EQ(JewelUnit_Status::emerald(), 1);
  EXPECT_FALSE(JewelUnit_Status::isMax(Jewel::Emerald));
  EXPECT_TRUE(JewelUnit_Status::isMax(Jewel::Length)) << "no kind: answers full";
  // 7 and -1 lie outside the kinds on either side; changes to them are ignored, and asking for
  // such a count answers 0.
  JewelUnit_Status::Add(static_cast<Jewel>(7));
  JewelUnit_Status::Delete(static_cast<Jewel>(-1));
  EXPECT_EQ(JewelUnit_Status::count(static_cast<Jewel>(7)), 0);
  JewelUnit_Status::MAXING();
  EXPECT_EQ(JewelUnit_Status::sapphire(), 10);
}

TEST_F(JewelStatusTest, TheCountsGoToTheirFileAndComeBack) {
  JewelUnit_Status::ruby(2);
  JewelUnit_Status::emerald(7);
  JewelUnit_Status::Save(store());
  // The fallback of -1 is no possible count, so it tells a key that was never written from the
  // diamond's stored 0.
  EXPECT_EQ(store().getInt("Ruby", -1, "jewel"), 2);
  EXPECT_EQ(store().getInt("Diamond", -1, "jewel"), 0);
  // Empties the counts in memory, so the 7 read after Load can only have come from the file.
  JewelUnit_Status::StartNewRun();
  JewelUnit_Status::Load(store());
  EXPECT_EQ(JewelUnit_Status::emerald(), 7);
  // Given a store, Delete removes the whole file; given a kind, it takes away one jewel.
  JewelUnit_Status::Delete(store());
  EXPECT_FALSE(store().hasFile("jewel"));
  JewelUnit_Status::Load(store());
  EXPECT_EQ(JewelUnit_Status::ruby(), 0) << "no file: none of each";
}

TEST_F(JewelStatusTest, AStoredCountAboveTenLoadsUnchangedUntilTheNextChange) {
  store().setInt("Ruby", 12, "jewel");
  // This is the largest 32-bit int: adding one before limiting it would overflow, so Add has to
  // limit without going past it.
  store().setInt("Diamond", 2147483647, "jewel");
  store().setInt("Sapphire", 40, "jewel");
  JewelUnit_Status::Load(store());
  EXPECT_EQ(JewelUnit_Status::ruby(), 12);
  EXPECT_EQ(JewelUnit_Status::strength(Jewel::Ruby), 10) << "its power is that of ten";
  EXPECT_FALSE(JewelUnit_Status::isMax(Jewel::Ruby)) << "not exactly ten";
  // The count is brought down to ten before one is taken: 12 becomes 10, then 9. Subtracting first
  // would give 11 and end at 10.
  JewelUnit_Status::Delete(Jewel::Ruby);
  EXPECT_EQ(JewelUnit_Status::ruby(), 9);
  JewelUnit_Status::Add(Jewel::Diamond);
  EXPECT_EQ(JewelUnit_Status::diamond(), 10) << "no overflow from the top of int";
  JewelUnit_Status::Save(store());
  // Load and Save do not limit, and the sapphire was never changed in between, so its 40 passes
  // through whole.
  EXPECT_EQ(store().getInt("Sapphire", 0, "jewel"), 40) << "saved as held";
}

TEST_F(JewelStatusTest, ANegativeStoredCountLoadsAsNothingWithALine) {
  store().setInt("Emerald", -3, "jewel");
  // Stands before Load, because the line about the negative count is written during loading.
  eng::testing::ProblemLog log;
  JewelUnit_Status::Load(store());
  EXPECT_EQ(JewelUnit_Status::emerald(), 0);
  EXPECT_NE(log.first().find("Emerald"), std::string::npos) << log.first();
  EXPECT_NE(log.first().find("jewel"), std::string::npos) << log.first();
}

}  // namespace
