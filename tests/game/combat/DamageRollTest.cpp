/*
 * Checks the arithmetic from a damage range to the points dealt: a roll within the range, divided
 * by the target's resistance to that element as a percentage, then rounded. The table uses ranges
 * with equal ends so that the roll is known and only division and rounding are tested. Other tests
 * cover the choice of resistance, the spread of rolls and the limits of Add.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/combat/Element.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using game::Element;
using game::IntMinMax;
using Type = Element::Type;

struct Roll {
  int roll;
  int resistance;
  int expected;
};

class DamageRoll : public combat_test::CombatTest, public ::testing::WithParamInterface<Roll> {};

TEST_P(DamageRoll, DividesByResistanceAndRoundsHalvesToEven) {
  const Roll r = GetParam();
  Element::Resistance target;
  // A new Resistance stands at 100 and Add takes a difference, so 200 needs +100 and 50 needs -50.
  target.Add(Type::Water, r.resistance - 100);
  EXPECT_EQ(Element::Apply(engine().random(), {r.roll, r.roll, Type::Water}, target), r.expected);
}

// 5 at 200 is 2.5 and goes to 2, 7 at 200 is 3.5 and goes to 4: a half goes to the even neighbour.
// A resistance below 100 raises the damage, so 3 at 50 becomes 6.
INSTANTIATE_TEST_SUITE_P(Table, DamageRoll,
                         ::testing::Values(Roll{5, 200, 2}, Roll{7, 200, 4}, Roll{1, 200, 0}, Roll{3, 200, 2},
                                           Roll{3, 50, 6}, Roll{4, 150, 3}, Roll{3, 150, 2}, Roll{11, 110, 10},
                                           Roll{9, 100, 9}, Roll{0, 50, 0},
                                           // 9 / 1.2f is just under 7.5 in single precision.
                                           Roll{9, 120, 7}));

using DamageRollTest = combat_test::CombatTest;

TEST_F(DamageRollTest, TakesTheResistanceOfTheDamagesElementOnly) {
  Element::Resistance target;
  target.Add(Type::Thermal, 100);  // 200
  EXPECT_EQ(Element::Apply(engine().random(), {10, 10, Type::Thermal}, target), 5);
  EXPECT_EQ(Element::Apply(engine().random(), {10, 10, Type::Electric}, target), 10);
  EXPECT_EQ(Element::Apply(engine().random(), {10, 10, Type::None}, target), 10);
  EXPECT_EQ(Element::Apply(engine().random(), {10, 10, static_cast<Type>(9)}, target), 10) << "an unknown element is neutral";
}

TEST_F(DamageRollTest, RollsEveryValueOfTheRangeBothEndsIncluded) {
  std::set<int> seen;
  // With 300 rolls over four values, an even draw practically never leaves one out.
  for (int i = 0; i < 300; ++i) seen.insert(Element::Apply(engine().random(), {3, 6, Type::None}, Element::Resistance{}));
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

TEST(Resistance, AddClampsToItsRangeAndLeavesNoneAlone) {
  struct Case {
    int start, volume, expected;
  };
  for (const Case c : {Case{200, 1, 200}, Case{55, -10, 50}, Case{120, 30, 150}, Case{60, -200, 50}}) {
    Element::Resistance r;
    // Brings the element to the case's starting value, so that the second Add is the one tested.
    r.Add(Type::Curse, c.start - 100);
    r.Add(Type::Curse, c.volume);
    EXPECT_EQ(r.Get(Type::Curse), c.expected) << c.start << " + " << c.volume;
  }
  Element::Resistance r;
  r.Add(Type::None, 50);
  r.Add(static_cast<Type>(7), 50);
  r.MAXING();
  // Neither Add nor MAXING moves None from 100, while the real elements go to 200.
  EXPECT_EQ(r.Get(Type::None), 100);
  EXPECT_EQ(r.Get(Type::Electric), 200);
  EXPECT_EQ(r.Get(Type::Thermal), 200);
}

}  // namespace
