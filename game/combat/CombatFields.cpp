/*
 * Turns data values into elements, damage ranges and resistances. Each reader fills its result
 * only on success, so a rejected value leaves the caller's old one in place.
 */
#include "game/combat/CombatFields.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using game::Element;

// The position in this list is the enum value, so the order must match Element::Type.
constexpr std::array<std::string_view, 6> kElementNames = {"None", "Electric", "Poison", "Water", "Curse", "Thermal"};

}  // namespace

bool eng::FieldCodec<Element::Type>::read(const Value& v, Element::Type& out, BindContext&) {
  if (v.isNumber()) {
    out = static_cast<Element::Type>(v.asInt());
    return true;
  }
  if (!v.isString()) return false;
  auto it = std::find(kElementNames.begin(), kElementNames.end(), v.asString());
  if (it == kElementNames.end()) return false;
  out = static_cast<Element::Type>(it - kElementNames.begin());
  return true;
}

bool eng::FieldCodec<game::IntMinMax>::read(const Value& v, game::IntMinMax& out, BindContext& ctx) {
  if (!v.isObject()) return false;
  game::IntMinMax range;
  range.min = static_cast<std::int32_t>(v.getNumber("min", 0));
  // A missing max takes the value of min: {"min": 3} reads as 3 to 3.
  range.max = static_cast<std::int32_t>(v.getNumber("max", range.min));
  // The element may be left out, but one that cannot be read rejects the whole range.
  if (const Value* element = v.find("element"); element && !FieldCodec<Element::Type>::read(*element, range.element, ctx))
    return false;
  out = range;
  return true;
}

bool eng::FieldCodec<Element::Resistance>::read(const Value& v, Element::Resistance& out, BindContext&) {
  if (!v.isObject()) return false;
  Element::Resistance resistance;
  for (int e = 1; e < static_cast<int>(kElementNames.size()); ++e) {
    const auto type = static_cast<Element::Type>(e);
    const double value = v.getNumber(kElementNames[static_cast<std::size_t>(e)], resistance.Get(type));
    // Add takes a change, not a value: 120 over the starting 100 is added as 20, and a missing
    // element adds 0.
    resistance.Add(type, static_cast<int>(value) - resistance.Get(type));
  }
  out = resistance;
  return true;
}
