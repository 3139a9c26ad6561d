/*
 * Converts a data value to a jewel kind, taking an integer as the enum value and a string by
 * exact, case-sensitive match.
 */
#include "game/items/JewelFields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

// The position is the enum value, so the order must follow Jewel: "Sapphire" is found at 2 and
// cast from 2.
constexpr std::array<std::string_view, 4> kJewelNames = {"Ruby", "Diamond", "Sapphire", "Emerald"};

}  // namespace

bool eng::FieldCodec<game::Jewel>::read(const Value& v, game::Jewel& out, BindContext&) {
  if (v.isInt()) {
    const std::int64_t number = v.asInt();
    // Tested before out is written, so a failed read leaves it unchanged.
    if (number < 0 || number >= static_cast<std::int64_t>(kJewelNames.size())) return false;
    out = static_cast<game::Jewel>(number);
    return true;
  }
  if (!v.isString()) return false;
  const auto it = std::find(kJewelNames.begin(), kJewelNames.end(), v.asString());
  if (it == kJewelNames.end()) return false;
  out = static_cast<game::Jewel>(it - kJewelNames.begin());
  return true;
}
