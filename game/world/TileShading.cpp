/*
 * Copies a tilemap into a dense grid, works out a brightness per cell there and writes the result
 * back as tints. shadeTiles sets all filled cells to 0 and then runs four passes, one per face
 * direction; runPass finds the exposed faces and lightFace lights a wedge behind each. Cells only
 * get brighter during the passes, so overlapping wedges keep the brightest value. One random
 * stream runs through all passes, so changing the scan order or the number of draws changes the
 * whole picture.
 */
#include "game/world/TileShading.h"

#include <algorithm>

namespace game {

// value_ is sized from filled_, not from the moved-from parameter; this relies on filled_ being
// declared before value_.
ShadeGrid::ShadeGrid(eng::BoundsInt bounds, std::vector<std::uint8_t> filled)
    : bounds_(bounds), filled_(std::move(filled)), value_(filled_.size(), 1.0f) {}

ShadeGrid ShadeGrid::of(const eng::Tilemap& map, int rockBelow) {
  const eng::BoundsInt tiles = map.cellBounds();
  // An empty map gets no rock rows, so its grid stays empty.
  rockBelow = tiles.size.y > 0 ? std::max(rockBelow, 0) : 0;
  const eng::BoundsInt bounds{{tiles.min.x, tiles.min.y - rockBelow}, {tiles.size.x, tiles.size.y + rockBelow}};
  std::vector<std::uint8_t> filled;
  filled.reserve(static_cast<std::size_t>(std::max(bounds.size.x, 0)) * static_cast<std::size_t>(std::max(bounds.size.y, 0)));
  // Rows outside, columns inside: the order index() expects.
  for (int y = bounds.min.y; y < bounds.max().y; ++y)
    for (int x = bounds.min.x; x < bounds.max().x; ++x) filled.push_back(y < tiles.min.y || map.hasTile({x, y}) ? 1 : 0);
  ShadeGrid grid(bounds, std::move(filled));
  // Starts at the map's own lowest row; the rock rows below have no tint to read and keep 1.
  for (int y = tiles.min.y; y < bounds.max().y; ++y)
    for (int x = bounds.min.x; x < bounds.max().x; ++x)
      if (grid.has(x, y)) grid.setBrightness(x, y, map.getColor({x, y}).r);
  return grid;
}

void ShadeGrid::applyTo(eng::Tilemap& map) const {
  for (int y = bounds_.min.y; y < bounds_.max().y; ++y)
    for (int x = bounds_.min.x; x < bounds_.max().x; ++x)
      if (has(x, y)) {
        const float v = value_[index(x, y)];
        map.setColor({x, y}, {v, v, v, 1});
      }
}

namespace {

// One kind of exposed face: where its empty neighbour is, which way its band goes into the
// ground, along which axis the band spreads, and the scan (x outer, y inner, both ends included).
struct Pass {
  eng::Vec2i exposed, band, spread;
  int xFrom, xTo, xStep, yFrom, yTo, yStep;
};

// Both ends are included, whichever way the scan runs.
bool within(int value, int to, int step) { return step > 0 ? value <= to : value >= to; }

// Brightness at depth i of a band L deep; a band of depth 0 is the lit face alone.
float fall(int remaining, int depth) { return depth == 0 ? 1.0f : static_cast<float>(remaining) / static_cast<float>(depth); }

// With length 6 and no randomness, the band has brightness 1 at the face, 0.5 at i = 3 and 0 at i
// = 6. Each band cell also spreads sideways: at i = 2 the cell has 4/6, and its neighbour at k = 1
// gets 4/6 * 3/6, about 0.33.
void lightFace(ShadeGrid& grid, const Pass& pass, int x, int y, const ShadowSettings& s, eng::Random& random) {
  const int depth = s.length + random.range(0, s.randomizeLength + 1);
  for (int i = 0; i <= depth; ++i) {  // a negative depth lights nothing
    const int bx = x + pass.band.x * i, by = y + pass.band.y * i;
    const float r = random.range(0.0f, s.randomizeDarkness);
    // An empty cell reads as 1, so a band crossing a hole spreads from there at full strength.
    const float v = std::max(grid.brightness(bx, by), fall(depth - i, depth) - r);
    grid.setBrightness(bx, by, v);
    // At k = 0 both sides are the band cell itself and cannot raise it above v, but they still
    // take two draws from the stream.
    for (int k = 0; k < depth - i; ++k)
      for (const int side : {-1, 1}) {
        const int cx = bx + pass.spread.x * k * side, cy = by + pass.spread.y * k * side;
        const float r2 = random.range(0.0f, s.randomizeDarkness);
        const float w = std::max(grid.brightness(cx, cy), v * std::clamp(fall(depth - i - k, depth), 0.0f, 1.0f) - r2);
        grid.setBrightness(cx, cy, w);
      }
  }
}

void runPass(ShadeGrid& grid, const Pass& pass, const ShadowSettings& s, eng::Random& random) {
  for (int x = pass.xFrom; within(x, pass.xTo, pass.xStep); x += pass.xStep)
    for (int y = pass.yFrom; within(y, pass.yTo, pass.yStep); y += pass.yStep)
      if (grid.has(x, y) && !grid.has(x + pass.exposed.x, y + pass.exposed.y)) lightFace(grid, pass, x, y, s, random);
}

}  // namespace

void shadeTiles(ShadeGrid& grid, const ShadowSettings& settings, eng::Random& random) {
  // max is exclusive, and writes to cells outside the grid are ignored. Each scan starts five
  // cells in from one edge and stops one short of the other, so the neighbour tested is inside the
  // grid and the map's border is not itself a face. With rockBelow 5 and a lowest tile row of 0,
  // min.y is -5 and the first pass starts at row 0.
  const eng::Vec2i min = grid.bounds().min, max = grid.bounds().max();
  for (int y = min.y; y <= max.y; ++y)
    for (int x = min.x; x <= max.x; ++x) grid.setBrightness(x, y, 0);
  // A scan whose range is empty (a map narrower than the margins) makes no pass.
  const Pass passes[] = {
      {{0, 1}, {0, -1}, {1, 0}, min.x, max.x, 1, min.y + 5, max.y - 2, 1},
      {{-1, 0}, {1, 0}, {0, 1}, max.x - 5, min.x + 1, -1, min.y, max.y, 1},
      {{0, -1}, {0, 1}, {1, 0}, min.x, max.x, 1, max.y - 5, min.y + 1, -1},
      {{1, 0}, {-1, 0}, {0, 1}, min.x + 5, max.x - 2, 1, min.y, max.y, 1},
  };
  for (const Pass& pass : passes) runPass(grid, pass, settings, random);
}

void shadeTilemap(eng::Tilemap& map, const ShadowSettings& settings, std::uint64_t seed) {
  // The margins of the passes count from the bounds, so these must fit the tiles before the grid
  // is made.
  map.compressBounds();
  ShadeGrid grid = ShadeGrid::of(map, settings.rockBelow);
  eng::Random random(seed);
  shadeTiles(grid, settings, random);
  grid.applyTo(map);
}

}  // namespace game
