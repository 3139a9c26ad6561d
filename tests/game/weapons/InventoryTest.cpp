/*
 * Checks how the carried weapons and their slot count survive renaming, saving and loading. The
 * first tests drive the slot count and the rename rows directly, then the migration of the saved
 * "Equipments" list. The InventoryTest cases follow the same path in a started game: the list is
 * migrated, the unit restores its weapons from it, and saving writes their order and the slot
 * count back. Slot count and store outlive a single call, so tests set them before reading.
 */
#include <string>
#include <vector>

#include "game/weapons/ChangingItemName.h"
#include "game/weapons/UnitStatus.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace weapon_test {
namespace {

using game::ChangingItemName;
using game::Unit_Status;
using Names = std::vector<std::string>;

struct SlotCount {
  int before;
  int afterAdd;
  bool isMax;
};

TEST(UnitStatusTest, OpeningASlotStopsAtTwelve) {
  eng::testing::TestGame game;  // a game start sets a new run's count
  // Twelve is the ceiling: 11 goes to 12 and counts as full, and adding at 12 changes nothing.
  for (const SlotCount& c : {SlotCount{8, 9, false}, SlotCount{11, 12, true}, SlotCount{12, 12, true}}) {
    Unit_Status::CurrentSlot(c.before);
    Unit_Status::AddSlot();
    EXPECT_EQ(Unit_Status::CurrentSlot(), c.afterAdd) << "from " << c.before;
    EXPECT_EQ(Unit_Status::Slot_isMax(), c.isMax) << "from " << c.before;
  }
  Unit_Status::CurrentSlot(8);
  Unit_Status::MAXING();
  EXPECT_EQ(Unit_Status::CurrentSlot(), 12);
}

struct Renaming {
  const char* name;
  std::vector<ChangingItemName::Row> rows;
  Names before, after;
};

// GoogleTest finds this by argument lookup and prints the case's name on failure instead of its
// raw bytes.
void PrintTo(const Renaming& r, std::ostream* out) { *out << r.name; }

class RenameTest : public ::testing::TestWithParam<Renaming> {};

TEST_P(RenameTest, EachEntryGoesThroughTheRowsInOrder) {
  Names names = GetParam().before;
  ChangingItemName::Rename(names, GetParam().rows);
  EXPECT_EQ(names, GetParam().after);
}

// Row order decides the outcome: with A to B before B to C, "A" ends as "C"; with the rows
// swapped, B to C has already gone by and "A" stops at "B". The repeated bow shows that a row
// changes every match, not just the first.
INSTANTIATE_TEST_SUITE_P(
    Tables, RenameTest,
    ::testing::Values(
        Renaming{"TheGamesTable",
                 {ChangingItemName::kRows.begin(), ChangingItemName::kRows.end()},
                 {"Sword", "Lightning Bow", "Botfly Ring", "Lightning Knife", "Lightning Bow"},
                 {"Sword", "Electric Bow", "Botfly's Hope", "Electric Knife", "Electric Bow"}},
        Renaming{"ALaterRowSeesTheReplacedValue", {{"A", "B"}, {"B", "C"}}, {"A", "B", "X"}, {"C", "C", "X"}},
        Renaming{"AnEarlierRowDoesNot", {{"B", "C"}, {"A", "B"}}, {"A", "B"}, {"B", "C"}}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(ChangingItemNameTest, TheSavedListIsWrittenBackEvenWhenNothingChanged) {
  eng::testing::TestGame game;
  eng::Store& store = *game.engine().get<eng::Store>();
  ChangingItemName::Change(store);
  EXPECT_FALSE(store.hasKey("Equipments")) << "no list, none written";
  store.setStringList("Equipments", {"Sword"});
  // Clears the pending state, so the check below sees only what Change writes.
  store.commit();
  ChangingItemName::Change(store);
  EXPECT_TRUE(store.hasPendingChanges()) << "written back";
  EXPECT_EQ(store.getStringList("Equipments", {}), Names{"Sword"});
}

class InventoryTest : public WeaponTest {};

// The inventory migrates the saved list when it is made, before the unit reads it.
TEST_F(InventoryTest, ANewInventoryTakesTheMigratedListAndTheUnitRestoresIt) {
  start({"Lightning Bow", "Weapon A", "Old Lance"});
  // Migration only renames: the unknown "Old Lance" stays in the saved list although the unit does
  // not carry it.
  EXPECT_EQ(store().getStringList("Equipments", {}), (Names{"Electric Bow", "Weapon A", "Old Lance"}));
  EXPECT_EQ(carried(), (Names{"Electric Bow", "Weapon A"})) << "the renamed bow is the game's; unknown kinds are skipped";
}

TEST_F(InventoryTest, KindsAreFoundByTheirExactName) {
  start();
  ASSERT_NE(inventory().GetData("Weapon B"), nullptr);
  EXPECT_EQ(inventory().GetPrefab("Weapon B"), "Weapon B");
  EXPECT_EQ(inventory().GetSprite("Weapon B"), kIcon);
  EXPECT_EQ(inventory().GetName("Weapon B").jp, "武器");
  // Case counts, and an unknown kind gives null or an empty string instead of failing.
  EXPECT_EQ(inventory().GetData("weapon b"), nullptr);
  EXPECT_EQ(inventory().GetPrefab("Weapon Z"), "");
}

TEST_F(InventoryTest, SavingWritesTheListAndTheOpenSlots) {
  // Starts with ten slots and A before B, so the saved 11 and the swapped order can only come from
  // the two calls below.
  start(weapons(2), 10);
  Unit_Status::AddSlot();
  unit().SwitchWeapons(0, 1);
  game.step();
  inventory().SavetheInventoryData(store());
  EXPECT_EQ(store().getStringList("Equipments", {}), (Names{"Weapon B", "Weapon A"}));
  EXPECT_EQ(store().getInt("Equipments_MaxSlot", 0), 11);
}

}  // namespace
}  // namespace weapon_test
