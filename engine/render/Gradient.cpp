/*
 * Colour and alpha are keyed apart: evaluate() runs blend() over each list and overwrites the
 * alpha of the first result with the second, so a colour key's own alpha never shows. read() fills
 * a fresh gradient and hands it over only at the end, so a failed read leaves the old value
 * untouched.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace eng {

namespace {

/// Blends the keyed values at t between the nearest keys on each side (keys in any order).
template <class Key, class V, class Get, class Lerp>
V blend(const std::vector<Key>& keys, float t, V fallback, Get get, Lerp lerp) {
  const Key* below = nullptr;
  const Key* above = nullptr;
  // At equal times the later key wins below t and the earlier one above it, so two keys at one
  // time make a hard step.
  for (const Key& k : keys) {
    if (k.time <= t && (below == nullptr || k.time >= below->time)) below = &k;
    if (k.time >= t && (above == nullptr || k.time < above->time)) above = &k;
  }
  if (below == nullptr && above == nullptr) return fallback;
  if (below == nullptr) return get(*above);
  // A t right on a key finds it on both sides; returning here avoids dividing by zero.
  if (above == nullptr || above->time <= below->time) return get(*below);
  // With keys at 0.2 and 0.6, a t of 0.3 gives 0.1 / 0.4, a quarter of the way.
  return lerp(get(*below), get(*above), (t - below->time) / (above->time - below->time));
}

}  // namespace

Color Gradient::evaluate(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  Color c = blend(colorKeys, t, Color::white(), [](const GradientColorKey& k) { return k.color; },
                  [](Color a, Color b, float f) { return Color::lerp(a, b, f); });
  c.a = blend(alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
              [](float a, float b, float f) { return a + (b - a) * f; });
  return c;
}

bool FieldCodec<Gradient>::read(const Value& v, Gradient& out, BindContext& ctx) {
  if (!v.isObject()) return false;
  Gradient g;
  if (const Value* keys = v.find("colorKeys")) {
    if (!keys->isArray()) return false;
    for (const Value& k : keys->items()) {
      GradientColorKey key{static_cast<float>(k.getNumber("time")), Color::white()};
      if (const Value* c = k.find("color"); c == nullptr || !FieldCodec<Color>::read(*c, key.color, ctx))
        return false;
      g.colorKeys.push_back(key);
    }
  }
  if (const Value* keys = v.find("alphaKeys")) {
    if (!keys->isArray()) return false;
    for (const Value& k : keys->items())
      g.alphaKeys.push_back({static_cast<float>(k.getNumber("time")), static_cast<float>(k.getNumber("alpha", 1))});
  }
  out = std::move(g);
  return true;
}

}  // namespace eng
