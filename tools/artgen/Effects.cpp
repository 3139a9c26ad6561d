// The additional effects. An explosion is a burst three units across: a white core, yellow and
// orange fire and a ragged red rim with eight rays. The lightning segment is one unit long and
// one high, a jagged pale-yellow bolt with a white core across its middle, stretched along the
// way by the game. The summon puff is a cyan cloud with white sparkles; the ring shot a small
// cyan ring, cool as every player-side shot.
#include "tools/artgen/Effects.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

constexpr float kTau = 6.2831853f;

/// Calls colourAt(distance, angle) for every pixel, from the canvas's centre.
template <class Colour>
void radial(Canvas& c, Colour colourAt) {
  const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const Rgba colour = colourAt(std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx));
      if (colour.a > 0) c.set(x, y, colour);
    }
}

Canvas explosion() {
  Canvas c(48, 48);
  radial(c, [](float d, float angle) {
    // Eight rays push the rim out; a slower wobble keeps it from looking turned on a lathe.
    const float ray = std::pow(std::fabs(std::cos(angle * 4)), 6.0f);
    const float rim = 15 + 7 * ray + 1.5f * std::sin(angle * 3 + 1);
    if (d < 5) return paletteColour('w');
    if (d < 8) return paletteColour('Y');
    if (d < 12) return paletteColour('y');
    if (d < rim - 3) return paletteColour('o');
    if (d < rim) return paletteColour('R');
    return Rgba{};
  });
  c.outline(paletteColour('r'));
  return c;
}

// 16 × 16: the bolt runs from the left edge to the right edge through the middle rows.
const std::vector<std::string> kLightning = {
    "................", "................", "................", "................",
    "..........Y.....", ".........YwY....", "....Y...YwYy....", "...YwY.YwY.YwY..",
    "YYYw.YwwY...YwYY", "ww.y..YY.....Yww", "..........y.....", "................",
    "................", "................", "................", "................"};

Canvas summonPuff() {
  Canvas c(24, 24);
  const struct {
    float x, y, r;
  } lobes[] = {{12, 13, 6}, {7, 14, 4}, {17, 14, 4}, {10, 9, 4}, {15, 9, 4}};
  for (const auto& lobe : lobes)
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        const float dx = x + 0.5f - lobe.x, dy = y + 0.5f - lobe.y, d = std::sqrt(dx * dx + dy * dy);
        if (d < lobe.r) c.set(x, y, paletteColour(d < lobe.r - 2 ? 'i' : 'C'));
      }
  for (const auto& [x, y] : {std::pair{4, 5}, {19, 4}, {12, 2}, {21, 19}, {3, 19}}) {
    c.set(x, y, paletteColour('w'));
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.set(x + dx, y + dy, paletteColour('i'));
  }
  c.outline(paletteColour('c'));
  return c;
}

Canvas ringShot() {
  Canvas c(12, 12);
  radial(c, [](float d, float angle) {
    if (d >= 3 && d < 4.2f) return paletteColour(std::fmod(angle + kTau, kTau / 3) < 0.7f ? 'w' : 'C');
    if (d >= 4.2f && d < 5.2f) return paletteColour('c');
    return Rgba{};
  });
  return c;
}

}  // namespace

bool drawEffects(const std::filesystem::path& root) {
  const auto dir = root / "effects";
  std::filesystem::create_directories(dir);
  return explosion().savePng(dir / "explosion.png") && savePixelMap(kLightning, dir / "lightning.png") &&
         summonPuff().savePng(dir / "summon_puff.png") && ringShot().savePng(dir / "ring_shot.png");
}

}  // namespace artgen
