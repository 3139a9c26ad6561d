/*
 * Reads damage ranges and resistances from data values and checks which forms are accepted, what
 * missing members become and how numbers are limited.
 */
#include <gtest/gtest.h>

#include "game/combat/CombatFields.h"

namespace {

using game::Element;

eng::Value object(eng::Value::Members members) { return eng::Value::object(std::move(members)); }

TEST(CombatFields, ADamageRangeTakesItsElementByNameOrNumber) {
  eng::BindContext ctx;
  game::IntMinMax range;
  ASSERT_TRUE(eng::FieldCodec<game::IntMinMax>::read(
      object({{"min", eng::Value::integer(2)}, {"max", eng::Value::integer(6)}, {"element", eng::Value::string("Curse")}}),
      range, ctx));
  EXPECT_EQ(range.min, 2);
  EXPECT_EQ(range.max, 6);
  EXPECT_EQ(range.element, Element::Type::Curse);
  ASSERT_TRUE(eng::FieldCodec<game::IntMinMax>::read(
      object({{"min", eng::Value::integer(4)}, {"element", eng::Value::integer(5)}}), range, ctx));
  // The range still held a max of 6 from the first read, so 4 shows that a missing max is set from
  // min and not left as it was.
  EXPECT_EQ(range.max, 4) << "max defaults to min";
  EXPECT_EQ(range.element, Element::Type::Thermal);

  EXPECT_FALSE(eng::FieldCodec<game::IntMinMax>::read(
      object({{"min", eng::Value::integer(1)}, {"element", eng::Value::string("Fire")}}), range, ctx));
  EXPECT_FALSE(eng::FieldCodec<game::IntMinMax>::read(eng::Value::integer(3), range, ctx));
  // The refused object carried a min of 1; still seeing 4 means nothing is stored until the whole
  // value has proved valid.
  EXPECT_EQ(range.min, 4) << "a bad value keeps the field";
}

TEST(CombatFields, ResistancesAreClampedAndMissingOnesNeutral) {
  eng::BindContext ctx;
  Element::Resistance r;
  ASSERT_TRUE(eng::FieldCodec<Element::Resistance>::read(
      object({{"Electric", eng::Value::integer(120)}, {"Water", eng::Value::integer(10)},
              {"Thermal", eng::Value::integer(900)}}),
      r, ctx));
  EXPECT_EQ(r.Get(Element::Type::Electric), 120);
  EXPECT_EQ(r.Get(Element::Type::Water), 50);
  // Values are held between 50 and 200: 10 rises to 50 and 900 drops to 200, while 120 passes
  // unchanged.
  EXPECT_EQ(r.Get(Element::Type::Thermal), 200);
  EXPECT_EQ(r.Get(Element::Type::Poison), 100);
  EXPECT_FALSE(eng::FieldCodec<Element::Resistance>::read(eng::Value::string("strong"), r, ctx));
}

}  // namespace
