#pragma once
// Depth shading of solid terrain on a dense grid: every tile is blackened, then lit again from
// its exposed faces (top, left, bottom, right) in wedge-shaped bands that fade with depth, with a
// little random variation in depth and darkness. Brightness is one grey level per cell.
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Tilemap.h"

namespace game {

struct ShadowSettings {
  int length = 6;                  // base depth of the lit band, in tiles
  float randomizeDarkness = 0.02f;  // each brightness is lowered by a random amount up to this
  int randomizeLength = 1;         // each face's depth grows by a random int up to this
  int rockBelow = 0;               // rows of solid ground taken to lie under the lowest row
};

/// The cells of the tilemap's bounds; cells outside read as empty and bright (the tint of an
/// empty tilemap cell) and ignore writes.
class ShadeGrid {
 public:
  ShadeGrid(eng::BoundsInt bounds, std::vector<std::uint8_t> filled);
  /// The occupied cells and current tints (red channel) of a tilemap's bounds, over rows of
  /// solid rock below it that are shaded but not drawn (a face lies deeper than it is).
  static ShadeGrid of(const eng::Tilemap& map, int rockBelow = 0);
  /// Writes the grey levels back as tints (v, v, v, 1).
  void applyTo(eng::Tilemap& map) const;

  const eng::BoundsInt& bounds() const { return bounds_; }
  bool has(int x, int y) const { return inside(x, y) && filled_[index(x, y)] != 0; }
  float brightness(int x, int y) const { return has(x, y) ? value_[index(x, y)] : 1.0f; }
  void setBrightness(int x, int y, float v) {
    if (has(x, y)) value_[index(x, y)] = v;
  }

 private:
  bool inside(int x, int y) const { return bounds_.contains({x, y}); }
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>((y - bounds_.min.y) * bounds_.size.x + (x - bounds_.min.x));
  }
  eng::BoundsInt bounds_;
  std::vector<std::uint8_t> filled_;
  std::vector<float> value_;
};

/// Blackens every tile, then lights the four kinds of face in order, drawing from random.
void shadeTiles(ShadeGrid& grid, const ShadowSettings& settings, eng::Random& random);
/// Shrinks the tilemap's bounds to its tiles and shades them, with a random stream of that seed.
void shadeTilemap(eng::Tilemap& map, const ShadowSettings& settings, std::uint64_t seed);

}  // namespace game
