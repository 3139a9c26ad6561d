#pragma once
// Reading a jewel kind from data: by name ("Ruby", "Diamond", "Sapphire", "Emerald") or by
// number (0..3); anything else does not fit and the field keeps its default.
#include "engine/data/ComponentRegistry.h"
#include "game/items/JewelUnitStatus.h"

template <>
struct eng::FieldCodec<game::Jewel> {
  static bool read(const Value& v, game::Jewel& out, BindContext& ctx);
};
