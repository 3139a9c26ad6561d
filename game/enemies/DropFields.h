#pragma once
// Reading a drop list entry from data: {"name": "Bronze Sword", "rate": 2} (the weapon's name as
// the catalogue has it and its chance in percent, 0..100).
#include "engine/data/ComponentRegistry.h"
#include "game/enemies/Drop.h"

template <>
struct eng::FieldCodec<game::DropSet> {
  static bool read(const Value& v, game::DropSet& out, BindContext& ctx);
};
