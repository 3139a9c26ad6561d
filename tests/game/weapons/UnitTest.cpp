/*
 * Checks how the unit carries its weapons: restoring them from the saved list, spacing them on a
 * turning circle, moving them between slots, and dropping them as pickups. Most tests start a game
 * through the shared fixture, act on the unit, and step a frame before reading the slots or angles
 * again. The inventory's list is compared with the carried weapons in several places, because the
 * two must agree. The last two tests need no player: one covers the open-slot count, which is kept
 * outside any object, the other the renaming of weapons in the saved list.
 */
#include <cmath>
#include <string>
#include <vector>

#include "game/player/PlayerHealthStatus.h"
#include "game/weapons/ChangingItemName.h"
#include "game/weapons/UnitStatus.h"
#include "tests/game/weapons/WeaponFixture.h"
#include "tests/support/ProblemLog.h"

namespace weapon_test {
namespace {

using game::Unit_Status;
using Names = std::vector<std::string>;

// The angle's distance to the expected one, around the circle.
float offBy(float angle, float expected) {
  // The remainder can lie just under a full turn, so the smaller of the two arcs counts: 359.5
  // against 0 is 0.5 off, and -90 against 270 is 0.
  const float d = std::fmod(std::fabs(angle - expected), 360.0f);
  return std::min(d, 360 - d);
}

TEST_F(WeaponTest, ANewGameHasEightOpenSlotsNoWeaponsAndAnEmptyList) {
  start();
  EXPECT_EQ(Unit_Status::CurrentSlot(), 8);
  EXPECT_TRUE(unit().Weapons.empty());
  EXPECT_TRUE(inventory().Equipments.empty());
  EXPECT_TRUE(pickups().empty());
}

// The saved order is the slot order; a name no weapon kind has is left out with one line.
TEST_F(WeaponTest, SavedWeaponsComeBackUnderTheUnitNamedAsTheirTemplatesOnTheCarriersLayer) {
  // Created before start, so that the problem reported while the saved list is restored is caught.
  eng::testing::ProblemLog log;
  start({"Weapon B", "Ghost Blade", "Weapon A"});
  ASSERT_EQ(log.problems().size(), 1u);
  EXPECT_NE(log.first().find("Ghost Blade"), std::string::npos) << log.first();
  EXPECT_EQ(carried(), (Names{"Weapon B", "Weapon A"}));
  EXPECT_EQ(inventory().Equipments, (Names{"Weapon B", "Weapon A"}));
  for (const eng::ObjectRef& weapon : unit().Weapons) {
    EXPECT_EQ(weapon->layer(), 6) << weapon->name();
    EXPECT_EQ(weapon->findChild("Blade")->layer(), 6) << weapon->name();
  }
  ASSERT_TRUE(unit().rotUnit);
  EXPECT_EQ(unit().rotUnit->parent(), player) << "the rotation object is the unit's sibling, not a weapon";
  // The two children are the two restored weapons. A rotation object placed here would be a third
  // child and could be taken for a weapon.
  EXPECT_EQ(unit().gameObject().childCount(), 2u);
}

struct Layout {
  int weapons;
  std::vector<float> angles;
};

// GoogleTest finds this by argument type and uses it to describe the parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.weapons << " weapons"; }

class LayoutTest : public WeaponTest, public ::testing::WithParamInterface<Layout> {};

// Whole-degree steps of 360 div n leave a wider gap before slot 0.
TEST_P(LayoutTest, SlotsSitOnACircleOfRadiusTwoFromStraightAboveCounterClockwise) {
  const Layout& layout = GetParam();
  // Twelve slots are opened because the largest layout has eleven weapons, more than the eight a
  // new game starts with.
  place(weapons(layout.weapons), 12);
  // With the circle held still, the step lays the weapons out without adding a turn to the
  // expected angles.
  unit().Rotation_speed = 0;
  game.step();
  ASSERT_EQ(unit().Weapons.size(), layout.angles.size());
  for (std::size_t i = 0; i < layout.angles.size(); ++i) {
    EXPECT_NEAR(radiusOf(i), 2, 1e-4) << "slot " << i;
    EXPECT_LT(offBy(angleOf(i), layout.angles[i]), 0.01f) << "slot " << i << " at " << angleOf(i);
  }
}

// For seven weapons the step is 360 div 7 = 51, so the last sits at 306 and 54 degrees remain
// before slot 0. For eleven the step is 32, the last sits at 320 and 40 remain.
INSTANTIATE_TEST_SUITE_P(Weapons, LayoutTest,
                         ::testing::Values(Layout{1, {0}}, Layout{2, {0, 180}}, Layout{4, {0, 90, 180, 270}},
                                           Layout{7, {0, 51, 102, 153, 204, 255, 306}},
                                           Layout{11, {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320}}));

// At 30 degrees a second the circle is a quarter round after 3 s and whole after 12 s. Each
// frame lays the weapons out by the turn of the frames before it.
TEST_F(WeaponTest, TheCircleTurnsOnceEveryTwelveSecondsCounterClockwise) {
  start({"Weapon A", "Weapon B"});
  game.stepSeconds(3);
  // One frame turns the circle 0.5 degrees, so a tolerance of 0.05 also catches a layout that is a
  // single frame early or late.
  EXPECT_LT(offBy(angleOf(0), 90), 0.05f) << angleOf(0);
  EXPECT_LT(offBy(angleOf(1), 270), 0.05f) << angleOf(1);
  game.stepSeconds(9);
  EXPECT_LT(offBy(angleOf(0), 0), 0.05f) << angleOf(0);
}

TEST_F(WeaponTest, WeaponsBeyondTheOpenSlotsAreDroppedAsPickups) {
  start(weapons(9), 8);
  EXPECT_EQ(carried(), weapons(8));
  EXPECT_EQ(inventory().Equipments, weapons(8));
  const std::vector<game::DroppedItem*> dropped = pickups();
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0]->GetName(), "Weapon I");
  EXPECT_FALSE(dropped[0]->Placed_Weapon);
  EXPECT_EQ(dropped[0]->gameObject().position(), unit().gameObject().position());
}

struct Switch {
  int target, to;
  Names after;
};

void PrintTo(const Switch& s, std::ostream* out) { *out << s.target << " to " << s.to; }

class SwitchTest : public WeaponTest, public ::testing::WithParamInterface<Switch> {};

// The order lasts: the next frame rebuilds the slots from the unit's children.
TEST_P(SwitchTest, MovingAWeaponShiftsTheOnesBetween) {
  start(weapons(5));
  // Checked at once and again after a frame, since a change made only to the slot list would be
  // undone when the slots are rebuilt.
  unit().SwitchWeapons(GetParam().target, GetParam().to);
  EXPECT_EQ(carried(), GetParam().after);
  game.step();
  EXPECT_EQ(carried(), GetParam().after);
  EXPECT_EQ(inventory().Equipments, GetParam().after);
}

// A target slot past the last weapon means the end: 1 to 11 puts Weapon B last. Moving 4 to 1
// shifts B, C and D one to the right. Slots 5 and -1 hold no weapon, so the order stays as it was.
INSTANTIATE_TEST_SUITE_P(
    FiveWeapons, SwitchTest,
    ::testing::Values(Switch{2, 0, {"Weapon C", "Weapon A", "Weapon B", "Weapon D", "Weapon E"}},
                      Switch{1, 11, {"Weapon A", "Weapon C", "Weapon D", "Weapon E", "Weapon B"}},
                      Switch{4, 1, {"Weapon A", "Weapon E", "Weapon B", "Weapon C", "Weapon D"}},
                      Switch{5, 0, {"Weapon A", "Weapon B", "Weapon C", "Weapon D", "Weapon E"}},
                      Switch{-1, 0, {"Weapon A", "Weapon B", "Weapon C", "Weapon D", "Weapon E"}}));

TEST_F(WeaponTest, DroppingTheFirstOfThreeLeavesAPickupAtTheUnitAndTheOthersOpposite) {
  place(weapons(3));
  unit().Rotation_speed = 0;
  game.step();
  const eng::Vec2 at = unit().gameObject().position();
  unit().Dispose(0);
  // No frame runs between the two calls, so the slots must close up within the first one.
  // Otherwise this call would drop a second weapon.
  unit().Dispose(2);  // the third weapon is now slot 1: slot 2 is empty
  const std::vector<game::DroppedItem*> dropped = pickups();
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0]->GetName(), "Weapon A");
  EXPECT_FALSE(dropped[0]->Placed_Weapon);
  EXPECT_EQ(dropped[0]->gameObject().position(), at);
  // Without a parent the pickup stays where it fell instead of moving with the unit.
  EXPECT_EQ(dropped[0]->gameObject().parent(), nullptr);
  game.step();
  EXPECT_EQ(carried(), (Names{"Weapon B", "Weapon C"}));
  EXPECT_LT(offBy(angleOf(0), 0), 0.01f);
  EXPECT_LT(offBy(angleOf(1), 180), 0.01f);
}

TEST_F(WeaponTest, EveryWeaponIsDroppedWhereThePlayerDies) {
  start(weapons(3));
  const eng::Vec2 at = unit().gameObject().position();
  game::PlayerHealth_Status::Hp(0);
  game.step();
  const std::vector<game::DroppedItem*> dropped = pickups();
  ASSERT_EQ(dropped.size(), 3u);
  for (const game::DroppedItem* item : dropped) {
    EXPECT_NEAR(item->gameObject().position().x, at.x, 0.05f);
    EXPECT_NEAR(item->gameObject().position().y, at.y, 0.05f);
  }
}

struct SlotCount {
  int before;
  int afterAdd;
  bool isMax;
};

TEST(UnitStatusTest, OpeningASlotStopsAtTwelve) {
  for (const SlotCount& c : {SlotCount{8, 9, false}, SlotCount{11, 12, true}, SlotCount{12, 12, true}}) {
    Unit_Status::CurrentSlot(c.before);
    Unit_Status::AddSlot();
    EXPECT_EQ(Unit_Status::CurrentSlot(), c.afterAdd) << "from " << c.before;
    EXPECT_EQ(Unit_Status::Slot_isMax(), c.isMax) << "from " << c.before;
  }
  Unit_Status::CurrentSlot(8);
  Unit_Status::MAXING();
  EXPECT_EQ(Unit_Status::CurrentSlot(), 12);
  // There is no game object holding the count here, so the 12 set above would carry over into
  // whatever runs next in this process.
  Unit_Status::StartNewRun();
}

// Old builds saved weapons under names that have changed since.
TEST(ChangingItemNameTest, OldNamesInTheSavedListAreRenamedInPlace) {
  eng::testing::TestGame game;
  eng::Store& store = *game.engine().get<eng::Store>();
  game::ChangingItemName::Change(store);
  EXPECT_FALSE(store.hasKey("Equipments")) << "no list, none written";
  // The old bow name appears twice and both entries must change, while Sword, which has no new
  // name, keeps its place and spelling.
  store.setStringList("Equipments", {"Sword", "Lightning Bow", "Botfly Ring", "Lightning Knife", "Lightning Bow"});
  game::ChangingItemName::Change(store);
  EXPECT_EQ(store.getStringList("Equipments", {}),
            (Names{"Sword", "Electric Bow", "Botfly's Hope", "Electric Knife", "Electric Bow"}));
}

}  // namespace
}  // namespace weapon_test
