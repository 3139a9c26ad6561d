/*
 * Tests the shading that lights a tilemap's exposed faces and lets the rock behind them fade to
 * black. A plain reference version works directly on a second, identical map, and
 * game::shadeTilemap must give the same colours from the same seed. The other tests build small
 * maps and read the brightness of chosen cells, from 0 for black to 1 for full light, and the last
 * one looks at the component in an opened stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Tilemap.h"
#include "game/world/SetTileShadow.h"
#include "game/world/TileShading.h"
#include "tests/support/TestGame.h"

namespace {

using eng::Vec2i;

// The shading written out plainly against the tilemap itself, cell by cell, as the reference
// the grid version must match draw for draw.
void referenceShade(eng::Tilemap& map, const game::ShadowSettings& s, eng::Random& random) {
  // The passes count their margins from the bounds, so these must fit the tiles tightly before
  // they are read.
  map.compressBounds();
  const Vec2i min = map.cellBounds().min, max = map.cellBounds().max();
  const auto bright = [&](int x, int y) { return map.getColor({x, y}).r; };
  const auto paint = [&](int x, int y, float v) { map.setColor({x, y}, {v, v, v, 1}); };
  // Light can only raise a cell's brightness, as it takes the maximum of old and new, so the tiles
  // have to start from black.
  for (int x = min.x; x <= max.x; ++x)
    for (int y = min.y; y <= max.y; ++y)
      if (map.hasTile({x, y})) paint(x, y, 0);
  // Walks from the face into the rock along band and at each step spreads light to both sides
  // along spread. With L = 4 and no noise, a black cell at i = 1 gets 3/4, and its fades for k =
  // 0, 1, 2 are 3/4, 2/4 and 1/4 of that.
  const auto light = [&](int x, int y, Vec2i band, Vec2i spread) {
    const int L = s.length + random.range(0, s.randomizeLength + 1);
    // The depth's random number has already been drawn here, so a negative depth still moves the
    // sequence on.
    if (L < 0) return;
    for (int i = 0; i <= L; ++i) {
      const int bx = x + band.x * i, by = y + band.y * i;
      // An empty cell reads as 1, so a band that runs into a hole carries on from full brightness
      // there.
      const float v = std::max(bright(bx, by), float(L - i) / float(L) - random.range(0.0f, s.randomizeDarkness));
      paint(bx, by, v);
      // At k = 0 both sides are the band cell itself, which cannot get brighter from this. The two
      // random numbers are drawn all the same, and leaving them out would shift the later ones.
      for (int k = 0; k <= L - i - 1; ++k) {
        const float fade = std::clamp(float(L - i - k) / float(L), 0.0f, 1.0f);
        const int ax = bx - spread.x * k, ay = by - spread.y * k;
        paint(ax, ay, std::max(bright(ax, ay), v * fade - random.range(0.0f, s.randomizeDarkness)));
        const int cx = bx + spread.x * k, cy = by + spread.y * k;
        paint(cx, cy, std::max(bright(cx, cy), v * fade - random.range(0.0f, s.randomizeDarkness)));
      }
    }
  };
  // Four passes light the top, left, bottom and right faces. Their order and the direction of each
  // loop are part of the result, because they decide which face gets which random numbers and what
  // brightness later bands find.
  for (int x = min.x; x <= max.x; ++x)
    for (int y = min.y + 5; y <= max.y - 2; ++y)
      if (map.hasTile({x, y}) && !map.hasTile({x, y + 1})) light(x, y, {0, -1}, {1, 0});
  for (int x = max.x - 5; x >= min.x + 1; --x)
    for (int y = min.y; y <= max.y; ++y)
      if (map.hasTile({x, y}) && !map.hasTile({x - 1, y})) light(x, y, {1, 0}, {0, 1});
  for (int x = min.x; x <= max.x; ++x)
    for (int y = max.y - 5; y >= min.y + 1; --y)
      if (map.hasTile({x, y}) && !map.hasTile({x, y - 1})) light(x, y, {0, 1}, {1, 0});
  for (int x = min.x + 5; x <= max.x - 2; ++x)
    for (int y = min.y; y <= max.y; ++y)
      if (map.hasTile({x, y}) && !map.hasTile({x + 1, y})) light(x, y, {-1, 0}, {0, 1});
}

class TileShadowTest : public ::testing::Test {
 protected:
  eng::Tilemap& newMap() {
    eng::GameObject* object = game.engine().createObject("ground");
    return *object->addComponent<eng::Tilemap>();
  }
  void fill(eng::Tilemap& map, int x0, int y0, int w, int h) {
    for (int x = x0; x < x0 + w; ++x)
      for (int y = y0; y < y0 + h; ++y) map.setTile({x, y}, tile);
  }
  // A cave-riddled hillside: a solid slab with a ragged top, pits, holes and floating islands.
  void hillside(eng::Tilemap& map) {
    fill(map, 0, 0, 200, 40);
    for (int x = 0; x < 200; x += 7) fill(map, x, 40, 3, 2 + x % 11);
    for (int x = 10; x < 190; x += 23) fill(map, x, 50, 8, 3);
    // The fixed seed cuts the same holes into each map built here, which the comparison of two
    // maps relies on. The largest hole corner plus its 4 by 3 size stays inside the slab.
    eng::Random holes(3);
    for (int i = 0; i < 60; ++i) {
      const int x = holes.range(2, 195), y = holes.range(2, 36);
      for (int dx = 0; dx < 4; ++dx)
        for (int dy = 0; dy < 3; ++dy) map.setTile({x + dx, y + dy}, nullptr);
    }
  }
  /// Shades with the grid version, as SetTileShadow does.
  void shade(eng::Tilemap& map, game::ShadowSettings settings = {}, std::uint64_t seed = 1) {
    game::shadeTilemap(map, settings, seed);
  }
  static float at(const eng::Tilemap& map, int x, int y) { return map.getColor({x, y}).r; }

  eng::testing::TestGame game;
  std::shared_ptr<const eng::Tile> tile = std::make_shared<eng::Tile>("ground");
};

TEST_F(TileShadowTest, TheGridVersionMatchesThePlainOneDrawForDraw) {
  for (const game::ShadowSettings settings : {game::ShadowSettings{}, game::ShadowSettings{3, 0.1f, 2}}) {
    eng::Tilemap& fast = newMap();
    eng::Tilemap& plain = newMap();
    hillside(fast);
    hillside(plain);
    shade(fast, settings, 9);
    eng::Random random(9);
    referenceShade(plain, settings, random);
    int differing = 0, lit = 0;
    // The range reaches past the tiles on all sides, so a colour left on an empty cell would count
    // as a difference too.
    for (int x = -2; x < 202; ++x)
      for (int y = -2; y < 62; ++y) {
        differing += at(fast, x, y) != at(plain, x, y);
        lit += plain.hasTile({x, y}) && at(plain, x, y) > 0;
      }
    EXPECT_EQ(differing, 0) << "length " << settings.length;
    // Two maps that were black throughout would also agree, so a good part of the rock must be
    // lit.
    EXPECT_GT(lit, 1000);
  }
}

TEST_F(TileShadowTest, AnIsolatedTileEndsAtFullBrightness) {
  eng::Tilemap& map = newMap();
  fill(map, 0, 0, 30, 1);  // the map's bounds, far from the lone tile
  fill(map, 0, 29, 30, 1);
  // Alone on the map, the tile would fall within the margin of five cells that each pass leaves at
  // one end of the bounds.
  map.setTile({15, 15}, tile);
  shade(map);
  EXPECT_GE(at(map, 15, 15), 0.98f);
}

TEST_F(TileShadowTest, ATallBlockHasBrightRimsAndABlackMiddle) {
  eng::Tilemap& map = newMap();
  fill(map, 0, 0, 40, 1);
  fill(map, 0, 39, 40, 1);
  fill(map, 10, 10, 20, 20);  // rows 10..29
  shade(map);
  for (int x : {12, 20, 27}) {
    EXPECT_GE(at(map, x, 29), 0.95f) << "top rim at " << x;
    EXPECT_GE(at(map, x, 10), 0.95f) << "bottom rim at " << x;
    EXPECT_LT(at(map, x, 27), at(map, x, 28)) << "fades downwards";
  }
  // Ten tiles from every face, beyond any band.
  for (int x = 18; x <= 21; ++x)
    for (int y = 18; y <= 21; ++y) EXPECT_EQ(at(map, x, y), 0.0f) << "black middle at " << x << ", " << y;
}

TEST_F(TileShadowTest, TopFacesInTheLowestFiveRowsGetNoTopLightUnlessRockLiesBelow) {
  // A floor along the bottom whose every other face lies outside the other passes' ranges.
  struct Case {
    int row, rockBelow;
    bool lit;
  };
  // The top pass starts five rows above the bottom of the bounds, and rockBelow moves that bottom
  // down. One row of rock puts the start at -1 + 5 = 4, so a floor top at row 4 is lit; two rows
  // put it at 3, so row 2 stays dark.
  for (const Case& c : {Case{4, 0, false}, Case{5, 0, true}, Case{2, 5, true}, Case{4, 1, true}, Case{2, 2, false}}) {
    eng::Tilemap& map = newMap();
    fill(map, 0, c.row - 2, 30, 3);
    map.setTile({0, 25}, tile);  // stretches the bounds upwards
    // Holds the bottom of the bounds at row 0 when the floor itself starts higher up.
    map.setTile({0, 0}, tile);
    const std::size_t tiles = map.tileCount();
    shade(map, {6, 0, 0, c.rockBelow});
    EXPECT_EQ(at(map, 15, c.row) > 0.9f, c.lit) << "floor top at row " << c.row << ", rock below " << c.rockBelow;
    EXPECT_EQ(map.tileCount(), tiles) << "the rock below is shaded, never placed";
    if (c.rockBelow > 0 && c.row - 2 == 0) {
      EXPECT_LT(at(map, 15, 0), 0.9f) << "the bottom row lies on the rock: no face";
    }
  }
}

TEST_F(TileShadowTest, ANegativeDepthLightsNothing) {
  eng::Tilemap& map = newMap();
  fill(map, 0, 0, 30, 30);
  // The gap exposes the tiles around it, so there are faces that a positive depth could light.
  map.setTile({15, 29}, nullptr);
  shade(map, {-3, 0.02f, 1});
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) ASSERT_EQ(at(map, x, y), map.hasTile({x, y}) ? 0.0f : 1.0f) << x << ", " << y;
}

TEST_F(TileShadowTest, EveryStageShadesItsSolidGroundOnItsFirstFrame) {
  // Has to exist before the scene opens, or it would miss the message logged while the stage is
  // shaded.
  eng::log::Capture log;
  game.openScene("inGame");
  game.step(3);
  EXPECT_TRUE(log.contains("Set shadow process took "));
  const auto shadows = game.engine().findObjectsOfType<game::SetTileShadow>();
  ASSERT_EQ(shadows.size(), 1u) << "the ground, not the platforms";
  EXPECT_EQ(shadows[0]->rockBelow, 5) << "a stage's floors in its lowest rows are lit";
  eng::Tilemap& ground = *shadows[0]->tile;
  int dark = 0;
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 10; ++y) dark += ground.hasTile({x, y}) && at(ground, x, y) < 0.5f;
  EXPECT_GT(dark, 20);
}

}  // namespace
