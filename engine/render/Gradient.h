#pragma once
// A colour gradient: colour keys and alpha keys over 0..1, blended linearly between keys.
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ComponentRegistry.h"

namespace eng {

struct GradientColorKey {
  float time = 0;
  Color color = Color::white();
};
struct GradientAlphaKey {
  float time = 0;
  float alpha = 1;
};

class Gradient {
 public:
  std::vector<GradientColorKey> colorKeys;  // empty: white
  std::vector<GradientAlphaKey> alphaKeys;  // empty: opaque

  static Gradient between(Color from, Color to) {
    return {{{0, from}, {1, to}}, {{0, from.a}, {1, to.a}}};
  }
  /// The colour at t, clamped to 0..1; before the first key and after the last the end keys hold.
  Color evaluate(float t) const;
};

/// {"colorKeys": [{"time": t, "color": colour}], "alphaKeys": [{"time": t, "alpha": a}]}
template <>
struct FieldCodec<Gradient> {
  static bool read(const Value& v, Gradient& out, BindContext& ctx);
};

}  // namespace eng
