/*
 * Checks how AdvancedRuleTile judges neighbouring cells and picks a sprite, and how
 * ArrayExt::Contains treats absent elements. One test calls RuleMatch directly with a table of
 * neighbours, the next reads a tile from JSON and runs its rules on a small Tilemap. The last
 * opens the play scene and works out the expected sprite of the surface tiles from their left and
 * right neighbours.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/data/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tilemap.h"
#include "game/world/AdvancedRuleTile.h"
#include "game/world/ArrayExt.h"
#include "tests/support/TestGame.h"

namespace {

using game::AdvancedRuleTile;

TEST(ArrayExt, ContainsSkipsAbsentElements) {
  const std::vector<std::string> names{"", "rock", "grass"};
  EXPECT_TRUE(game::ArrayExt::Contains(names, std::string("grass")));
  EXPECT_FALSE(game::ArrayExt::Contains(names, std::string("sand")));
  EXPECT_FALSE(game::ArrayExt::Contains(names, std::string())) << "an absent element matches nothing";
  const int one = 1;
  // A null pointer counts as absent just as an empty string does, so looking for null fails even
  // in a list that holds one. A null ahead of a real match does not end the search.
  EXPECT_FALSE(game::ArrayExt::Contains(std::vector<const int*>{nullptr}, static_cast<const int*>(nullptr)));
  EXPECT_TRUE(game::ArrayExt::Contains(std::vector<const int*>{nullptr, &one}, &one));
}

// The order matters: the enum's value indexes the expected array, whose entries follow the table's
// self, connected, other, empty columns.
enum class Cell { Self, Connected, Other, Empty };

TEST(AdvancedRuleTile, EveryConditionAgainstEveryKindOfNeighbour) {
  AdvancedRuleTile self("ground");
  self.tilesToConnect = {"bridge"};
  const eng::Tile connected("bridge"), other("rock");
  const auto tileIn = [&](Cell c) -> const eng::Tile* {
    switch (c) {
      case Cell::Self: return &self;
      case Cell::Connected: return &connected;
      case Cell::Other: return &other;
      case Cell::Empty: return nullptr;
    }
    return nullptr;
  };
  // With alwaysConnect the listed "bridge" counts as the tile itself, so its answer turns from
  // false to true for This and from true to false for NotThis. Dropping checkSelf changes the Any
  // row in one place: the tile itself is no longer accepted.
  const struct {
    int code;
    bool alwaysConnect, checkSelf;
    bool self, connected, other, empty;  // the answer for each neighbour
  } cases[] = {
      {AdvancedRuleTile::This, false, true, true, false, false, false},
      {AdvancedRuleTile::This, true, true, true, true, false, false},
      {AdvancedRuleTile::NotThis, false, true, false, true, true, true},
      {AdvancedRuleTile::NotThis, true, true, false, false, true, true},
      {AdvancedRuleTile::Any, false, true, true, true, true, false},
      {AdvancedRuleTile::Any, false, false, false, true, true, false},
      {AdvancedRuleTile::Specified, false, true, false, true, false, false},
      {AdvancedRuleTile::Nothing, false, true, false, false, false, true},
      {0, false, true, true, true, true, true},  // the base rule tile's "don't care"
  };
  for (const auto& c : cases) {
    // One tile object serves all rows, so both switches are set again each time, and Cell::Self
    // still yields the very tile under test.
    self.alwaysConnect = c.alwaysConnect;
    self.checkSelf = c.checkSelf;
    const bool expected[] = {c.self, c.connected, c.other, c.empty};
    for (Cell cell : {Cell::Self, Cell::Connected, Cell::Other, Cell::Empty})
      EXPECT_EQ(self.RuleMatch(c.code, tileIn(cell)), expected[static_cast<int>(cell)])
          << "code " << c.code << (c.alwaysConnect ? " alwaysConnect" : "") << (c.checkSelf ? "" : " without checkSelf")
          << ", neighbour " << static_cast<int>(cell);
  }
}

TEST(AdvancedRuleTile, ReadFromDataItPicksItsSpriteByTheNewConditions) {
  eng::testing::TestGame game;
  const std::optional<eng::Value> data = eng::parseJson(R"({"name": "ground", "defaultSprite": "fill",
      "tilesToConnect": ["bridge", 3], "checkSelf": false,
      "rules": [{"sprite": "edge", "neighbors": [0, 5, 0, 0, 0, 0, 0, 0]},
                {"sprite": "joint", "neighbors": [0, 0, 0, 0, 4, 0, 0, 0]}]})", "test");
  ASSERT_TRUE(data);
  std::shared_ptr<AdvancedRuleTile> ground = game::advancedRuleTileFromData(*data, "test");
  ASSERT_TRUE(ground);
  EXPECT_FALSE(ground->checkSelf);
  EXPECT_EQ(ground->tilesToConnect, std::vector<std::string>{"bridge"}) << "the number is skipped";
  auto& map = *game.engine().createObject("map")->addComponent<eng::Tilemap>();
  // The two ground tiles stand one above the other, with the bridge to the right of the lower one.
  // The first rule therefore holds for the upper tile, which has an empty cell above it, and fails
  // for the lower one.
  map.setTile({0, 0}, ground);
  map.setTile({0, -1}, ground);
  map.setTile({1, -1}, std::make_shared<eng::Tile>("bridge"));
  EXPECT_TRUE(ground->ruleMatches(ground->rules()[0], map, {0, 0})) << "nothing above";
  EXPECT_FALSE(ground->ruleMatches(ground->rules()[0], map, {0, -1}));
  EXPECT_TRUE(ground->ruleMatches(ground->rules()[1], map, {0, -1})) << "a bridge to the right";
}

TEST(AdvancedRuleTile, AStagesSurfaceTakesItsCornersFromItsNeighbours) {
  eng::testing::TestGame game;
  game.openScene("inGame");
  game.step(3);
  eng::Tilemap* ground = nullptr;
  for (eng::Tilemap* tiles : game.engine().findObjectsOfType<eng::Tilemap>())
    if (tiles->gameObject().name() == "ground") ground = tiles;
  ASSERT_NE(ground, nullptr);
  eng::SpriteLibrary& sprites = game.app().renderer().sprites();
  // Other meadow tiles count as ground too, so a surface tile that borders one gets no corner on
  // that side.
  const auto isGround = [&](eng::Vec2i c) {
    const eng::Tile* t = ground->getTile(c);
    return t != nullptr && (t->name() == "Meadow surface" || t->name().starts_with("tiles/meadow/"));
  };
  int surface = 0, corners = 0;
  const eng::BoundsInt b = ground->cellBounds();
  for (int x = b.min.x; x < b.max().x; ++x)
    for (int y = b.min.y; y < b.max().y; ++y) {
      const eng::Tile* tile = ground->getTile({x, y});
      if (tile == nullptr || tile->name() != "Meadow surface") continue;
      ++surface;
      // The left side is tested first: a surface tile open on both sides is expected to show
      // top_left.
      const std::string expected = !isGround({x - 1, y}) ? "tiles/meadow/top_left"
                                   : !isGround({x + 1, y}) ? "tiles/meadow/top_right"
                                                           : "tiles/meadow/top";
      corners += expected != "tiles/meadow/top";
      EXPECT_EQ(sprites.frame(ground->spriteAt({x, y})).name, expected) << x << ", " << y;
    }
  // These minimums keep the test from passing on a stage where the loop found no surface, or just
  // straight runs without corners.
  EXPECT_GT(surface, 50);
  EXPECT_GT(corners, 2);
}

}  // namespace
