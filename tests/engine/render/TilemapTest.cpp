// Tilemaps: cells, bounds and their compression, per-cell tint, drawing, and rule tiles
// choosing sprites from their neighbours.
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/render/Tilemap.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::testing {
namespace {

using Tilemaps = RenderTest;

// Three scattered tiles stretch the bounds, two removals leave them alone, and compressBounds then
// shrinks them to what is left.
TEST_F(Tilemaps, BoundsGrowWithTilesAndCompressToTheOccupiedCells) {
  auto* map = engine_.createObject("Terrain")->addComponent<Tilemap>();
  auto ground = std::make_shared<Tile>("ground", "g");
  EXPECT_EQ(map->cellBounds(), (BoundsInt{}));
  map->setTile({-2, 1}, ground);
  map->setTile({5, -3}, ground);
  map->setTile({0, 0}, ground);
  // Bounds are a position and a size that counts both end cells: x runs from -2 to 5, so the width
  // is 5 - (-2) + 1 = 8, and y from -3 to 1, so the height is 5.
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{-2, -3}, {8, 5}}));
  map->setTile({5, -3}, nullptr);
  map->setTile({-2, 1}, nullptr);
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{-2, -3}, {8, 5}}));  // removing does not shrink
  map->compressBounds();
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{0, 0}, {1, 1}}));
  // max() is exclusive: the one occupied cell is (0, 0), yet position plus size gives (1, 1).
  EXPECT_EQ(map->cellBounds().max(), (Vec2i{1, 1}));
  map->clearAllTiles();
  map->compressBounds();
  // Just the size is compared, so the position of empty bounds is left open.
  EXPECT_EQ(map->cellBounds().size, (Vec2i{0, 0}));
  EXPECT_EQ(map->getTile({0, 0}), nullptr);
}

TEST_F(Tilemaps, CellsOnEitherSideOfStorageBordersKeepTheirOwnTileAndTint) {
  addSolid("g", 16, 16, kWhite);
  auto* map = engine_.createObject("Terrain")->addComponent<Tilemap>();
  auto ground = std::make_shared<Tile>("ground", "g");
  // The coordinates lie on both sides of multiples of 16, negative ones included. (-17, -1) and
  // (15, 15) leave the same remainders modulo 16, as do (-1, 1) and (15, 1), so a lookup that lost
  // track of the block, or rounded negatives towards zero, would mix them up.
  const Vec2i cells[] = {{-17, -1}, {-16, 0}, {-1, -16}, {0, -17}, {15, 15}, {16, 16}, {-1, 1}, {15, 1}, {1, -1}};
  for (std::size_t i = 0; i < std::size(cells); ++i) {
    map->setTile(cells[i], ground);
    // Each cell gets its own blue, 0.1 times its index, so a tint read from the wrong cell shows.
    // The tile has to be set first, because a tint on an empty cell is ignored.
    map->setColor(cells[i], {0, 0, 0.1f * static_cast<float>(i), 1});
  }
  EXPECT_EQ(map->tileCount(), std::size(cells));
  for (std::size_t i = 0; i < std::size(cells); ++i)
    EXPECT_EQ(map->getColor(cells[i]).b, 0.1f * static_cast<float>(i)) << cells[i].x << "," << cells[i].y;
  // Neither cell was set, though each combines an x and a y that occur in the list.
  EXPECT_FALSE(map->hasTile({-16, -1}));
  EXPECT_FALSE(map->hasTile({0, 0}));
  map->setTile({16, 16}, nullptr);
  map->setTile({16, 16}, nullptr);  // already empty: counted once
  map->setTile({-17, -1}, nullptr);
  EXPECT_EQ(map->tileCount(), std::size(cells) - 2);
  map->setTile({16, 16}, ground);
  // This cell's blue was 0.5 (index 5) before it was emptied; the tint must go with the tile and
  // not return with the next one.
  EXPECT_EQ(map->getColor({16, 16}), Color::white()) << "an emptied cell starts white again";
  camera_->halfHeight = 40;  // every cell in view
  frame();
  // Of nine cells (16, 16) was refilled and (-17, -1) stays empty, which leaves eight quads.
  EXPECT_EQ(renderer().stats().quads, static_cast<int>(std::size(cells)) - 1);
}

TEST_F(Tilemaps, CellsDrawTheirSpriteTintedByTheirColour) {
  addSolid("g", 16, 16, kWhite);
  GameObject* o = engine_.createObject("Terrain");
  // Moving the object puts cell (0, 0) over world (-3, -2) to (-2, -1), so the probes below at x
  // -2.5, -1.5 and -0.5 hit the centres of cells 0, 1 and 2.
  o->setPosition({-3, -2});
  auto* map = o->addComponent<Tilemap>();
  auto ground = std::make_shared<Tile>("ground", "g");
  map->setTile({0, 0}, ground);
  map->setTile({1, 0}, ground);
  map->setColor({1, 0}, {0.5f, 0.5f, 0.5f, 1});
  map->setColor({7, 7}, {0, 0, 0, 1});  // empty: ignored
  EXPECT_EQ(map->getColor({7, 7}), Color::white());
  frame();
  EXPECT_COLOR(pixelAtWorld({-2.5f, -1.5f}), kWhite);
  // The sprite is white, so the pixel shows the tint itself: 0.5 × 255 = 127.5, rounded to 128.
  EXPECT_COLOR(pixelAtWorld({-1.5f, -1.5f}), (SDL_Color{128, 128, 128, 255}));
  // Cell (2, 0) has no tile, so the black behind the map shows.
  EXPECT_COLOR(pixelAtWorld({-0.5f, -1.5f}), (SDL_Color{0, 0, 0, 255}));
  // Relative to the map the point is (1.8, 0.1), which rounds down to cell (1, 0).
  EXPECT_EQ(map->worldToCell({-1.2f, -1.9f}), (Vec2i{1, 0}));
  EXPECT_EQ(renderer().stats().quads, 2);
}

TEST_F(Tilemaps, OnlyCellsInViewAreDrawn) {
  addSolid("g", 16, 16, kWhite);
  auto* map = engine_.createObject("Terrain")->addComponent<Tilemap>();
  auto ground = std::make_shared<Tile>("ground", "g");
  // The map holds 400 × 10 = 4000 tiles, far wider than the view but low enough that all ten rows
  // are visible.
  for (int x = -200; x < 200; ++x)
    for (int y = -5; y < 5; ++y) map->setTile({x, y}, ground);
  frame();
  // The 512×288 view spans 32×18 units: 33 columns touched by 10 rows.
  EXPECT_LE(renderer().stats().quads, 34 * 10);
  // The lower bound catches culling that drops cells still partly in view.
  EXPECT_GE(renderer().stats().quads, 32 * 10);
}

// A 3×3 pattern written as rows from the top; the centre is ignored.
std::array<int, 8> pattern(const char* top, const char* mid, const char* bottom) {
  // Characters other than '#' and '.' mean "don't care", so both '?' and the centre's 'x' are
  // fillers.
  auto code = [](char c) { return c == '#' ? RuleTile::This : c == '.' ? RuleTile::NotThis : RuleTile::DontCare; };
  // Neighbours run row by row from the top left with the centre skipped: index 1 is above, 3 left,
  // 4 right and 6 below.
  return {code(top[0]), code(top[1]), code(top[2]), code(mid[0]), code(mid[2]),
          code(bottom[0]), code(bottom[1]), code(bottom[2])};
}

TEST_F(Tilemaps, RuleTilesPickTheFirstMatchingRuleAndFollowNeighbourChanges) {
  // All four images look alike, so the checks compare sprite pointers from the library instead of
  // pixels.
  for (const char* n : {"top", "left_end", "inner", "alone"}) addSolid(n, 16, 16, kWhite);
  auto rule = std::make_shared<RuleTile>("ground", "alone");
  rule->addRule(pattern("?.?", "?x?", "?#?"), "top")      // open above, ground below
      .addRule(pattern("???", ".x#", "???"), "left_end")  // open to the left only
      .addRule(pattern("?#?", "#x#", "?#?"), "inner");
  // It even shares the default sprite's name, so only the kind of tile can tell it from ground.
  auto other = std::make_shared<Tile>("stone", "alone");
  auto* map = engine_.createObject("Terrain")->addComponent<Tilemap>();
  SpriteLibrary& lib = sprites();

  struct Case {
    const char* what;
    std::vector<Vec2i> ground;
    std::vector<Vec2i> stone;
    const char* expected;  // sprite of the cell (0, 0)
  };
  // In the fourth case the ground above rules out "top", while the stone on the left satisfies '.'
  // and the ground on the right '#', which gives "left_end". In the last one no rule fits, so the
  // default is used.
  const Case cases[] = {
      {"alone uses the default", {}, {}, "alone"},
      {"ground below, nothing above", {{0, -1}}, {}, "top"},
      {"first rule wins over the second", {{0, -1}, {1, 0}}, {}, "top"},
      {"another tile kind is not this tile", {{1, 0}, {0, 1}}, {{-1, 0}}, "left_end"},
      {"surrounded", {{0, 1}, {0, -1}, {-1, 0}, {1, 0}}, {}, "inner"},
      {"ground above blocks the top rule", {{0, 1}, {0, -1}}, {}, "alone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    map->clearAllTiles();
    map->setTile({0, 0}, rule);
    for (Vec2i g : c.ground) map->setTile(g, rule);
    for (Vec2i s : c.stone) map->setTile(s, other);
    EXPECT_EQ(map->spriteAt({0, 0}), lib.find(c.expected));
  }

  // Changing a neighbour re-evaluates the cell.
  map->clearAllTiles();
  // The centre is set once here; each later answer has to come from the neighbours alone.
  map->setTile({0, 0}, rule);
  EXPECT_EQ(map->spriteAt({0, 0}), lib.find("alone"));
  map->setTile({0, -1}, rule);
  EXPECT_EQ(map->spriteAt({0, 0}), lib.find("top"));
  map->setTile({0, 1}, other);
  EXPECT_EQ(map->spriteAt({0, 0}), lib.find("top"));  // another kind above still counts as open
  map->setTile({0, 1}, rule);
  EXPECT_EQ(map->spriteAt({0, 0}), lib.find("alone"));
  map->setTile({0, 1}, nullptr);
  EXPECT_EQ(map->spriteAt({0, 0}), lib.find("top"));
}

TEST_F(Tilemaps, RuleTileFromDataSkipsBadRules) {
  // In the data 0 is "don't care", 1 is "this tile" and 2 is "not this tile". The first rule has 2
  // at index 1 (above) and 1 at index 6 (below); the second has two neighbours instead of eight,
  // and the third has no sprite.
  auto data = parseJson(R"({"name": "grass", "defaultSprite": "alone", "rules": [
      {"sprite": "top", "neighbors": [0, 2, 0, 0, 0, 0, 1, 0]},
      {"sprite": "bad", "neighbors": [1, 2]},
      {"neighbors": [0, 0, 0, 0, 0, 0, 0, 0]}]})", "grass.json");
  ASSERT_TRUE(data);
  log::Capture capture;
  auto tile = ruleTileFromData(*data, "grass.json");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->name(), "grass");
  ASSERT_EQ(tile->rules().size(), 1u);
  EXPECT_EQ(tile->rules()[0].neighbors, pattern("?.?", "?x?", "?#?"));
  // Each warning gives the file and the path of the bad field, with the rule's index as in the
  // data, not its index among the rules kept.
  EXPECT_TRUE(capture.contains("grass.json.rules[1].neighbors"));
  EXPECT_TRUE(capture.contains("grass.json.rules[2].sprite"));
  // A value that is not an object gives no tile at all, unlike an object with some bad rules.
  EXPECT_EQ(ruleTileFromData(Value::string("x"), "odd.json"), nullptr);
}

}  // namespace
}  // namespace eng::testing
