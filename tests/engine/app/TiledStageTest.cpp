/*
 * Checks how a Tiled map becomes a stage: tile layers with terrain colliders, water areas, placed
 * templates and references between them. Maps are written as JSON text into a temporary folder,
 * loaded and built under a stage object, and small probe components record what they could see
 * when they awoke. The order is what matters most: fields and links must be in place before any
 * object awakes, also when the stage is built in parts while switched off. Later tests swap the
 * layer settings and follow when map files are read again, by counting log messages.
 */
#include <gtest/gtest.h>

#include "engine/app/TiledStage.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/TiledMap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/Tilemap.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using eng::testing::TestGame;

// A placed thing whose designer field must be in place before it awakes.
struct Marker : eng::Component {
  int power = 0;
  // Stays at -1 if awake never runs, which tells that apart from an awake that saw the default
  // power of 0.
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
  // The map's property "power" is matched to this registered field name; without it there would be
  // nothing to write the 7 to.
  game.app().registry().add<Marker>("Marker").field("power", &Marker::power);
  engine.defineTemplate("Marker", [](eng::Engine& e, eng::GameObject* parent) {
    eng::GameObject* o = e.createObject("Marker", parent);
    // The object is made in code and not from data, so the component has to be given its
    // registered name for its fields to be found.
    o->addComponent<Marker>()->setTypeName("Marker");
    return o;
  });
  std::optional<eng::TiledMap> map = eng::loadTiledMap(eng::testing::writeFile(game.dataDir() / "map.tmj", kMap));
  ASSERT_TRUE(map);

  // Starts before the build so that the complaints about the bad tile and the missing template are
  // caught.
  eng::log::Capture log;
  eng::GameObject* stage = engine.createObject("Stage");
  // Away from the origin, so positions that leave out the stage's offset would show.
  stage->setPosition({10, 0});
  stage->addComponent<eng::TiledStage>()->build(*map);

  auto* ground = stage->findChild("ground")->getComponent<eng::Tilemap>();
  // The map lists its rows from the top, so the third row of data, 1,1,0,1, is row 0 here and its
  // gap is at column 2.
  EXPECT_TRUE(ground->hasTile({0, 0})) << "the bottom row of the map is row 0, y up";
  EXPECT_FALSE(ground->hasTile({2, 0}));
  // The 9 is the last entry of the first data row: column 3, and row 2 counted from below.
  EXPECT_FALSE(ground->hasTile({3, 2})) << "a gid no tileset holds stays empty";
  EXPECT_TRUE(log.contains("tile 9 is in no tileset"));
  auto* terrain = stage->findChild("ground")->getComponent<eng::TilemapCollider>();
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->cell(1, 0), eng::TerrainCell::Solid);
  EXPECT_EQ(terrain->cell(2, 0), eng::TerrainCell::Empty);
  // The 2 stands in the middle row at column 1, so counting from below gives the same row, 1.
  EXPECT_EQ(stage->findChild("ledges")->getComponent<eng::TilemapCollider>()->cell(1, 1), eng::TerrainCell::OneWay);

  eng::GameObject* water = stage->findChild("water");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->layer(), 4);
  // In pixels the area spans x 32 to 64 and y 16 to 48 from the top. At 16 pixels a unit its
  // centre is (3, 2) from the top, so (3, 1) from the bottom of a map 3 high; the stage adds 10 to
  // x.
  EXPECT_EQ(water->position(), eng::Vec2(13, 1)) << "the area's centre, offset by the stage's position";
  auto* box = water->getComponent<eng::BoxCollider>();
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->size(), eng::Vec2(2, 2));

  eng::GameObject* boss = stage->findChild("boss");
  ASSERT_NE(boss, nullptr);
  // A point 8 pixels from the left and the top is half a unit: x is 10 + 0.5 and y is 3 - 0.5.
  EXPECT_EQ(boss->position(), eng::Vec2(10.5f, 2.5f));
  EXPECT_EQ(boss->getComponent<Marker>()->powerAtAwake, 7) << "map properties are fields before awake";
  EXPECT_TRUE(log.contains("no template \"Nowhere\"; object skipped"));
}

// A placed thing that names others of the map; records what its references show when it awakes.
struct Linker : eng::Component {
  // The three fields cover the kinds of reference a map can fill: a whole object, a list of
  // objects, and a component of the named object.
  eng::ObjectRef partner;
  std::vector<eng::ObjectRef> targets;
  eng::Ref<Marker> boss;
  std::vector<std::string> seenAtAwake;  // partner, boss's power, then each target ("-" for none)
  // Runs once at awake and copies names and values, so links set later would not change what was
  // seen.
  void awake() override {
    seenAtAwake = {partner ? partner->name() : "-", boss ? std::to_string(boss->power) : "-"};
    for (const eng::ObjectRef& t : targets) seenAtAwake.push_back(t ? t->name() : "-");
  }
};

template <class T>
void defineOneComponentTemplate(eng::Engine& engine, const std::string& type) {
  // The type name is captured by value because the builder is kept by the engine and runs after
  // this function has returned.
  engine.defineTemplate(type, [type](eng::Engine& e, eng::GameObject* parent) {
    eng::GameObject* o = e.createObject(type, parent);
    o->addComponent<T>()->setTypeName(type);
    return o;
  });
}

// The linker comes first in the map and names objects placed after it: a marker (also as a
// component reference), a water area, an empty entry and a note that places nothing.
constexpr const char* kLinkedMap = R"({
  "width": 4, "height": 3, "tilewidth": 16, "tileheight": 16, "orientation": "orthogonal",
  "layers": [
    {"name": "sign", "type": "objectgroup", "objects": [
      {"id": 1, "name": "sign", "type": "Linker", "x": 0, "y": 0, "point": true,
       "properties": [{"name": "partner", "type": "object", "value": 3},
                      {"name": "Linker.boss", "type": "object", "value": 2},
                      {"name": "targets[1]", "type": "object", "value": 3},
                      {"name": "targets[0]", "type": "object", "value": 2},
                      {"name": "targets[2]", "type": "object", "value": 0},
                      {"name": "targets[3]", "type": "object", "value": 5}]}]},
    {"name": "enemies", "type": "objectgroup", "objects": [
      {"id": 2, "name": "boss", "type": "Marker", "x": 8, "y": 8, "point": true,
       "properties": [{"name": "power", "type": "int", "value": 7}]},
      {"id": 3, "name": "pool", "type": "water", "x": 32, "y": 16, "width": 32, "height": 32},
      {"id": 5, "name": "a note", "x": 0, "y": 0, "point": true}]}
  ]})";

TEST(TiledStageTest, ATilesetsStageTemplateIsPlacedOnceUnderTheStageAfterItsObjects) {
  TestGame game;
  eng::Engine& engine = game.engine();
  game.app().registry().add<Marker>("Marker").field("power", &Marker::power);
  int made = 0;
  engine.defineTemplate("Look", [&made](eng::Engine& e, eng::GameObject* parent) {
    ++made;
    eng::GameObject* o = e.createObject("Look", parent);
    o->addComponent<Marker>();
    return o;
  });
  // F, N and V are placeholders that the lambda below replaces.
  const std::string tileset = R"({"firstgid": F, "name": "N", "tilewidth": 16, "tileheight": 16, "tilecount": 1,
      "columns": 0, "properties": [{"name": "stageTemplate", "type": "string", "value": "V"}]})";
  const auto set = [&](const char* first, const char* name, const char* look) {
    std::string t = tileset;
    // The capital F occurs once in the text. The other two are searched with their quotes, so
    // three characters are replaced and the quotes put back.
    t.replace(t.find('F'), 1, first);
    t.replace(t.find("\"N\""), 3, std::string("\"") + name + "\"");
    t.replace(t.find("\"V\""), 3, std::string("\"") + look + "\"");
    return t;
  };
  // Three tilesets of one tile each: the first two name the same look, the third a template that
  // does not exist. The cells use tiles 1 and 2 only, so the third tileset's complaint comes even
  // though none of its tiles are placed.
  const std::string map = R"({"width": 2, "height": 1, "tilewidth": 16, "tileheight": 16, "orientation": "orthogonal",
      "tilesets": [)" + set("1", "a", "Look") + "," + set("2", "b", "Look") + "," + set("3", "c", "Missing") + R"(],
      "layers": [{"name": "ground", "type": "tilelayer", "width": 2, "height": 1, "data": [1, 2]}]})";
  std::optional<eng::TiledMap> tiled = eng::loadTiledMap(eng::testing::writeFile(game.dataDir() / "look.tmj", map));
  ASSERT_TRUE(tiled);
  eng::log::Capture log;
  eng::GameObject* stage = engine.createObject("Stage");
  stage->setPosition({4, 2});
  stage->addComponent<eng::TiledStage>()->build(*tiled);
  EXPECT_EQ(made, 1) << "two tilesets naming one look place it once";
  eng::GameObject* look = stage->findChild("Look");
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->position().x, 4);
  // Being the last child shows that the look was made after the objects of the layers.
  EXPECT_EQ(stage->children().back(), look) << "after the layers";
  EXPECT_TRUE(log.contains("stageTemplate: no template \"Missing\""));
}

// The components the linked maps place, registered with their fields and a template each.
void registerLinkedComponents(TestGame& game) {
  eng::Engine& engine = game.engine();
  eng::ComponentRegistry& registry = game.app().registry();
  // Fields have to be registered and templates defined before a stage is built, since the build
  // looks both up by name.
  registry.add<Marker>("Marker").field("power", &Marker::power);
  registry.add<Linker>("Linker")
      .field("partner", &Linker::partner)
      .field("targets", &Linker::targets)
      .field("boss", &Linker::boss);
  defineOneComponentTemplate<Marker>(engine, "Marker");
  defineOneComponentTemplate<Linker>(engine, "Linker");
}

TEST(TiledStageTest, ObjectPropertiesLinkPlacedObjectsBeforeAnyAwakes) {
  TestGame game;
  eng::Engine& engine = game.engine();
  registerLinkedComponents(game);
  std::optional<eng::TiledMap> map =
      eng::loadTiledMap(eng::testing::writeFile(game.dataDir() / "linked.tmj", kLinkedMap));
  ASSERT_TRUE(map);

  eng::log::Capture log;
  eng::GameObject* stage = engine.createObject("Stage");
  stage->addComponent<eng::TiledStage>()->build(*map);

  const Linker& sign = *stage->findChild("sign")->getComponent<Linker>();
  // Object 3 is the pool, so partner shows "pool", and object 2 is the boss with power 7. The
  // targets are objects 2, 3, 0 and 5 by index, though the map lists index 1 before 0; the empty
  // entry and the note both show "-" but keep their places.
  EXPECT_EQ(sign.seenAtAwake, (std::vector<std::string>{"pool", "7", "boss", "pool", "-", "-"}));
  // Object 5 has no type, so there is nothing to refer to, and the message gives the path of the
  // property in the map.
  EXPECT_TRUE(log.contains("layers[0].objects[0].properties.\"targets\": object 5 places nothing in the stage"));
  EXPECT_FALSE(log.contains("object 0 ")) << "a property left empty in the editor is no mistake";
  EXPECT_FALSE(log.contains("does not fit")) << "every reference fitted its field";
}

// The linked map with a tile layer and a crowd of markers: more than one batch of objects.
std::string crowdedLinkedMap(int markers) {
  std::string map = kLinkedMap;
  std::string crowd;
  for (int i = 0; i < markers; ++i) {
    // Ids count up from 100 to stay clear of the map's own 1, 2, 3 and 5. Each entry ends with a
    // comma because another object follows it.
    crowd += R"({"id": )" + std::to_string(100 + i) + R"(, "name": "minion", "type": "Marker", "x": 8, "y": 8,
       "point": true, "properties": [{"name": "power", "type": "int", "value": 3}]}, )";
  }
  // Puts the crowd before the note, in the enemies' layer after the boss and the pool.
  map.insert(map.find(R"({"id": 5)"), crowd);
  // Only the sign's layer starts with its name; the object called sign starts with its id. The
  // tile layer therefore becomes the first layer.
  map.insert(map.find(R"({"name": "sign")"),
             R"({"name": "ground", "type": "tilelayer", "width": 4, "height": 3, "data": [0,0,0,0, 0,0,0,0, 1,1,1,1]}, )");
  return map;
}

TEST(TiledStageTest, AStageBuiltInPartsWhileSwitchedOffAwakesWhenSwitchedOnLinkedAndWhole) {
  TestGame game;
  eng::Engine& engine = game.engine();
  registerLinkedComponents(game);
  // With the boss, the pool and the note the layer holds 48 objects, which takes one batch of 40
  // and one of 8.
  constexpr int kMinions = 45;
  const fs::path file = eng::testing::writeFile(game.dataDir() / "crowd.tmj", crowdedLinkedMap(kMinions));

  eng::GameObject* stage = engine.createObject("Stage");
  // Switched off before the component is added, so that nothing awakes and the test alone drives
  // the build.
  stage->setActive(false);
  auto* tiled = stage->addComponent<eng::TiledStage>();
  tiled->map = file.string();  // an absolute path stands for itself
  // Starts at 1 because the last call, which returns true, ends the loop without being counted:
  // four calls returning false make five parts.
  int parts = 1;
  for (; !tiled->buildPart(); ++parts) ASSERT_LT(parts, 20) << "the build never ends";
  EXPECT_EQ(parts, 5) << "the tile layer, the sign's layer, the enemies forty at a time, then the links";
  // Collects the minions from the stage's children on each call, so it shows the state at that
  // moment.
  const auto minions = [&] {
    std::vector<Marker*> found;
    for (eng::GameObject* child : stage->children())
      if (child->name() == "minion") found.push_back(child->getComponent<Marker>());
    return found;
  };
  ASSERT_EQ(minions().size(), static_cast<std::size_t>(kMinions));
  const Linker& sign = *stage->findChild("sign")->getComponent<Linker>();
  EXPECT_TRUE(sign.seenAtAwake.empty()) << "nothing awakes while the stage is switched off";
  // Counted before switching on; a second build on awake would add children.
  const std::size_t placed = stage->children().size();

  stage->setActive(true);
  // The same result as when the stage is built in one go: links to later parts are complete before
  // the first awake.
  EXPECT_EQ(sign.seenAtAwake, (std::vector<std::string>{"pool", "7", "boss", "pool", "-", "-"}));
  for (const Marker* minion : minions()) EXPECT_EQ(minion->powerAtAwake, 3);
  EXPECT_EQ(stage->children().size(), placed) << "switched on, the stage is not built again";
  // Calling it again after the build is finished still answers that it is done.
  EXPECT_TRUE(tiled->buildPart());
}

// A copy of the game's assets whose settings put one-way platforms on 12 and water on 3, and name
// no sorting layers.
class OtherLayersTest : public ::testing::Test {
 protected:
  // The edited copy and the environment variable have to be ready before a game starts, so each
  // test creates its own TestGame in its body.
  OtherLayersTest() {
    const fs::path source = eng::App::findAssetsRoot();
    fs::copy(source, assets.path(), fs::copy_options::recursive);
    std::string settings = eng::testing::readFile(source / "data/settings.json");
    // The match is on the exact text, spacing included, so a reformatted settings file fails the
    // test here instead of quietly leaving the old values.
    replace(settings, "\"oneWayLayer\": 13", "\"oneWayLayer\": 12");
    replace(settings, "\"waterLayer\": 4", "\"waterLayer\": 3");
    // Renaming the key hides the list from the reader while the file stays valid JSON.
    replace(settings, "\"sortingLayers\"", "\"unusedSortingLayers\"");
    eng::testing::writeFile(assets.path() / "data/settings.json", settings);
    setenv("ORBIT_ASSETS", assets.path().c_str(), 1);
  }
  ~OtherLayersTest() override { unsetenv("ORBIT_ASSETS"); }

  // ASSERT macros return from the function they stand in, so they need one that returns void and
  // cannot be used in a constructor directly. A text that is not found leaves the string as it
  // was.
  static void replace(std::string& text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }

  eng::testing::TempDir assets{"orbit-layers"};
};

TEST_F(OtherLayersTest, MoveStageWaterAndOneWayPlatformsAndLeaveOnlyTheDefaultSortingLayer) {
  // Created before the game, because the missing sorting layers are reported while it starts.
  eng::log::Capture log;
  TestGame game;
  EXPECT_EQ(game.app().renderer().sortingLayers().names(), std::vector<std::string>{"Default"});
  EXPECT_TRUE(log.contains("RenderSettings \"default\": no sortingLayers"));
  std::optional<eng::TiledMap> map = eng::loadTiledMap(eng::testing::writeFile(game.dataDir() / "map.tmj", kMap));
  ASSERT_TRUE(map);
  eng::GameObject* stage = game.engine().createObject("Stage");
  stage->addComponent<eng::TiledStage>()->build(*map);
  game.step();

  EXPECT_EQ(stage->findChild("water")->layer(), 3);
  EXPECT_EQ(stage->findChild("ledges")->layer(), 12);
  // The ledge's surface, one cell up, is on the new layer and only there.
  const eng::PhysicsWorld& physics = game.app().physics();
  // The ledge fills cell (1, 1), so its top is at y 2. The ray starts half a unit above its middle
  // and reaches 1 down.
  auto ledge = physics.raycast({1.5f, 2.5f}, {0, -1}, 1, eng::layerBit(12));
  ASSERT_TRUE(ledge);
  EXPECT_NEAR(ledge->point.y, 2, 1e-4f);
  // The same ray on the usual layer finds nothing, so the platform has moved and is not on both
  // layers.
  EXPECT_FALSE(physics.raycast({1.5f, 2.5f}, {0, -1}, 1, eng::layerBit(eng::kDefaultOneWayLayer)));
}


// A 2 × 1 map with one cell that is no tile id, which reading it reports (the report counts the
// reads), and as many spaces after it as asked (a rewrite of another size).
std::string mapReadWithAComplaint(int padding = 0) {
  // The "x" among the tile ids is what each reading complains about, while the rest of the map can
  // still be loaded.
  return R"({"width": 2, "height": 1, "tilewidth": 16, "tileheight": 16, "orientation": "orthogonal",
             "tilesets": [], "layers": [{"name": "ground", "type": "tilelayer", "width": 2, "height": 1,
             "data": [0, "x"]}]})" + std::string(static_cast<std::size_t>(padding), ' ');
}

TEST(TiledStageTest, MapsAreReadAheadOneAFrameAndKeptUntilTheirFileChanges) {
  TestGame game;
  eng::Engine& engine = game.engine();
  const fs::path near = eng::testing::writeFile(game.dataDir() / "near.tmj", mapReadWithAComplaint());
  const fs::path far = eng::testing::writeFile(game.dataDir() / "far.tmj", mapReadWithAComplaint());
  // Absolute map paths stay as they are under the assets folder.
  const eng::Value tree = *eng::parseJson(R"({"name": "TwoMaps", "components": [{"type": "TiledStage", "map": ")" +
                                              near.string() + R"("}], "children": [{"components": [
                                              {"type": "TiledStage", "map": ")" + far.string() + R"("}]}]})",
                                          "test");
  eng::ComponentRegistry& registry = game.app().registry();
  engine.defineTemplate("TwoMaps", eng::makeTemplateBuilder(registry, "TwoMaps", tree, "test"),
                        eng::makeTemplateReadAhead(registry, tree));
  // Counts the complaints that begin with this file's path; each one stands for one reading.
  auto reads = [](const eng::log::Capture& log, const fs::path& file) {
    return log.count(file.string() + ": layers[0]");
  };

  eng::log::Capture log;
  // Only queues the maps: the first step reads one and the second step the other.
  engine.readAheadTemplate("TwoMaps");
  EXPECT_EQ(reads(log, near) + reads(log, far), 0u) << "read at the end of a frame";
  game.step();
  EXPECT_EQ(reads(log, near), 1u);
  EXPECT_EQ(reads(log, far), 0u) << "one map a frame";
  game.step();
  EXPECT_EQ(reads(log, far), 1u);

  // Both maps are already kept, so neither the read-ahead, the build nor the step after them may
  // add a reading: the sum stays 2.
  engine.readAheadTemplate("TwoMaps");
  engine.instantiate("TwoMaps");
  game.step();
  EXPECT_EQ(reads(log, near) + reads(log, far), 2u) << "kept maps are neither queued nor read again";

  // One more space changes the file's size, so the two versions differ even if they were written
  // within the same tick of the file clock.
  eng::testing::writeFile(near, mapReadWithAComplaint(1));
  engine.instantiate("TwoMaps");
  // No step lies between, so the build itself read the changed map, while the unchanged one came
  // from those kept.
  EXPECT_EQ(reads(log, near), 2u) << "a changed file is read anew";
  EXPECT_EQ(reads(log, far), 1u);

  engine.defineTemplate("NoMap", eng::makeTemplateBuilder(
      registry, "NoMap", *eng::parseJson(R"({"components": [{"type": "TiledStage", "map": "stages/gone.tmj"}]})", "test"),
      "test"));
  // Built twice on purpose: one message would mean that the failure had been remembered.
  engine.instantiate("NoMap");
  engine.instantiate("NoMap");
  EXPECT_EQ(log.count("gone.tmj"), 2u) << "a map that cannot be read is not kept: each build says so";
}

}  // namespace
