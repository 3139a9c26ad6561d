#pragma once
// Reading the combat records from data:
//   damage range: {"min": 3, "max": 5, "element": "Poison"} (element by name or number, default None)
//   resistances:  {"Electric": 120, "Water": 80} (missing elements stay 100; clamped to 50..200)
#include "engine/data/ComponentRegistry.h"
#include "game/combat/Element.h"

template <>
struct eng::FieldCodec<game::Element::Type> {
  static bool read(const Value& v, game::Element::Type& out, BindContext& ctx);
};

template <>
struct eng::FieldCodec<game::IntMinMax> {
  static bool read(const Value& v, game::IntMinMax& out, BindContext& ctx);
};

template <>
struct eng::FieldCodec<game::Element::Resistance> {
  static bool read(const Value& v, game::Element::Resistance& out, BindContext& ctx);
};
