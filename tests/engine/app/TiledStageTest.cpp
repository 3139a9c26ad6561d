#include <gtest/gtest.h>

#include "engine/app/TiledStage.h"
#include "engine/core/Log.h"
#include "engine/data/TiledMap.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/Tilemap.h"
#include "tests/support/Files.h"
#include "tests/support/TestGame.h"

namespace {

using eng::testing::TestGame;

// A placed thing whose designer field must be in place before it awakes.
struct Marker : eng::Component {
  int power = 0;
  int powerAtAwake = -1;
  void awake() override { powerAtAwake = power; }
};

// 4 × 3 map: a solid bottom row with a gap, one one-way cell, a water area, a marker with a
// property, an object whose template does not exist and a cell with a gid no tileset holds.
constexpr const char* kMap = R"({
  "width": 4, "height": 3, "tilewidth": 16, "tileheight": 16, "orientation": "orthogonal",
  "tilesets": [{"firstgid": 1, "name": "t", "tilewidth": 16, "tileheight": 16, "tilecount": 2, "columns": 0,
                "tiles": [{"id": 0, "properties": [{"name": "sprite", "type": "string", "value": "test/ground"}]}]}],
  "layers": [
    {"name": "ground", "type": "tilelayer", "width": 4, "height": 3, "data": [0,0,0,9, 0,0,0,0, 1,1,0,1],
     "properties": [{"name": "collision", "type": "string", "value": "solid"}]},
    {"name": "ledges", "type": "tilelayer", "width": 4, "height": 3, "data": [0,0,0,0, 0,2,0,0, 0,0,0,0],
     "properties": [{"name": "collision", "type": "string", "value": "oneway"}]},
    {"name": "things", "type": "objectgroup", "objects": [
      {"id": 1, "type": "water", "x": 32, "y": 16, "width": 32, "height": 32},
      {"id": 2, "name": "boss", "type": "Marker", "x": 8, "y": 8, "point": true,
       "properties": [{"name": "power", "type": "int", "value": 7}]},
      {"id": 3, "type": "Nowhere", "x": 0, "y": 0, "point": true}]}
  ]})";

TEST(TiledStageTest, BuildsTilesTerrainWaterAndPlacedTemplates) {
  TestGame game;
  eng::Engine& engine = game.engine();
  game.app().registry().add<Marker>("Marker").field("power", &Marker::power);
  engine.defineTemplate("Marker", [](eng::Engine& e, eng::GameObject* parent) {
    eng::GameObject* o = e.createObject("Marker", parent);
    o->addComponent<Marker>()->setTypeName("Marker");
    return o;
  });
  std::optional<eng::TiledMap> map = eng::loadTiledMap(eng::testing::writeFile(game.dataDir() / "map.tmj", kMap));
  ASSERT_TRUE(map);

  eng::log::Capture log;
  eng::GameObject* stage = engine.createObject("Stage");
  stage->setPosition({10, 0});
  stage->addComponent<eng::TiledStage>()->build(*map);

  auto* ground = stage->findChild("ground")->getComponent<eng::Tilemap>();
  EXPECT_TRUE(ground->hasTile({0, 0})) << "the bottom row of the map is row 0, y up";
  EXPECT_FALSE(ground->hasTile({2, 0}));
  EXPECT_FALSE(ground->hasTile({3, 2})) << "a gid no tileset holds stays empty";
  EXPECT_TRUE(log.contains("tile 9 is in no tileset"));
  auto* terrain = stage->findChild("ground")->getComponent<eng::TilemapCollider>();
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->cell(1, 0), eng::TerrainCell::Solid);
  EXPECT_EQ(terrain->cell(2, 0), eng::TerrainCell::Empty);
  EXPECT_EQ(stage->findChild("ledges")->getComponent<eng::TilemapCollider>()->cell(1, 1), eng::TerrainCell::OneWay);

  eng::GameObject* water = stage->findChild("water");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->layer(), 4);
  EXPECT_EQ(water->position(), eng::Vec2(13, 1)) << "the area's centre, offset by the stage's position";
  auto* box = water->getComponent<eng::BoxCollider>();
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->size(), eng::Vec2(2, 2));

  eng::GameObject* boss = stage->findChild("boss");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->position(), eng::Vec2(10.5f, 2.5f));
  EXPECT_EQ(boss->getComponent<Marker>()->powerAtAwake, 7) << "map properties are fields before awake";
  EXPECT_TRUE(log.contains("no template \"Nowhere\"; object skipped"));
}

}  // namespace
