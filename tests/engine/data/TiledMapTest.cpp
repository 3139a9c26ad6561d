/*
 * Loads Tiled maps from temporary files and checks the layers, objects, properties and tilesets
 * that come out, along with the log lines for what was refused. The fixture tests share one map
 * that mixes valid content with faults; the TiledMapFile tests write small maps of their own for
 * encodings, damage and unsupported kinds. A fault costs the smallest piece that holds it: a
 * property, an object, a layer's cells or a tileset. The whole map is refused when the file cannot
 * be read or parsed, or when its basic shape is unusable.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/TiledMap.h"

using namespace eng;
using namespace eng::testing;

namespace {

// A 3 x 2 map of 16-pixel tiles with every kind of content, and a few faults.
const char* kStage = R"({
  "type": "map", "orientation": "orthogonal", "infinite": false,
  "width": 3, "height": 2, "tilewidth": 16, "tileheight": 16,
  "properties": [{"name": "music", "type": "string", "value": "cave"}],
  "tilesets": [
    {"firstgid": 5, "source": "sets/props.tsj"},
    {"firstgid": 1, "name": "ground", "tilewidth": 16, "tileheight": 16, "columns": 2, "tilecount": 4,
     "image": "ground.png", "imagewidth": 32, "imageheight": 32,
     "tiles": [{"id": 1, "type": "Spike", "properties": [{"name": "damage", "type": "int", "value": 2}]}]},
    {"firstgid": 20, "source": "sets/gone.tsj"}
  ],
  "layers": [
    {"type": "tilelayer", "id": 1, "name": "Ground", "width": 3, "height": 2, "opacity": 0.5,
     "properties": [{"name": "solid", "type": "bool", "value": true}],
     "data": [1, 0, 2147483650, 0, 1073741829, 3758096388]},
    {"type": "tilelayer", "id": 2, "name": "Csv", "width": 3, "height": 2, "encoding": "csv",
     "data": "1,2,3,\n4,5,6"},
    {"type": "tilelayer", "id": 3, "name": "Packed", "width": 3, "height": 2, "encoding": "base64",
     "data": "AQAAAAAAAAACAAAAAQAAQAAAAAADAAAA"},
    {"type": "tilelayer", "id": 4, "name": "Short", "width": 3, "height": 2, "data": [1, 2, 3, 4, 5]},
    {"type": "group", "name": "Things", "offsetx": 8, "offsety": -4, "visible": false, "layers": [
      {"type": "objectgroup", "id": 5, "name": "Spawns", "offsetx": 1, "objects": [
        {"id": 1, "name": "Slime", "type": "Enemy", "x": 16, "y": 16, "width": 32, "height": 16,
         "properties": [
           {"name": "speed", "type": "float", "value": 2},
           {"name": "hp", "type": "int", "value": 5},
           {"name": "angry", "type": "bool", "value": true},
           {"name": "say", "type": "string", "value": "hi"},
           {"name": "tint", "type": "color", "value": "#80ff0000"},
           {"name": "friend", "type": "object", "value": 2},
           {"name": "bad", "type": "int", "value": "many"},
           {"name": "pals[10]", "type": "object", "value": 6},
           {"name": "pals[2]", "type": "object", "value": 5},
           {"name": "pals[0]", "type": "object", "value": 0},
           {"name": "odd[x]", "type": "object", "value": 3}]},
        {"id": 2, "name": "Start", "class": "Marker", "point": true, "x": 8, "y": 24},
        {"id": 3, "name": "Coin", "gid": 2147483653, "x": 0, "y": 32, "width": 16, "height": 16},
        "junk",
        {"id": 5, "name": "Ledge", "polyline": [{"x": 0, "y": 0}, {"x": 32, "y": 0}]},
        {"id": 6, "name": "Tilted", "x": 16, "y": 0, "width": 32, "height": 16, "rotation": 90}
      ]}
    ]},
    {"type": "tilelayer", "name": "Squeezed", "compression": "zlib", "encoding": "base64", "data": ""},
    {"type": "imagelayer", "name": "Sky"}
  ]
})";

// The image path climbs out of sets/, where this tileset is written, so it comes out right just
// when it is resolved from the tileset's folder and not from the map's.
const char* kProps = R"({"name": "props", "tilewidth": 16, "tileheight": 16, "columns": 2, "tilecount": 4,
  "image": "../art/props.png",
  "tiles": [{"id": 0, "properties": [{"name": "pickup", "type": "bool", "value": true}]}]})";

class TiledMapTest : public ::testing::Test {
 protected:
  // The tileset must be on disk before the map is loaded, since loading follows the map's "source"
  // entries. sets/gone.tsj is left out on purpose, to give a missing one.
  TiledMapTest() {
    writeFile(dir.path() / "sets/props.tsj", kProps);
    mapFile = writeFile(dir.path() / "stage.tmj", kStage);
    map = loadTiledMap(mapFile);
  }

  TempDir dir;
  std::filesystem::path mapFile;
  log::Capture capture;  // made before the map is read, so its log lines are here
  // Stays empty if the map is refused, so each fixture test asserts it before looking inside.
  std::optional<TiledMap> map;
};

TEST_F(TiledMapTest, ReadsTileLayersInEveryEncodingWithFlipFlags) {
  ASSERT_TRUE(map);
  EXPECT_EQ(map->width, 3);
  EXPECT_EQ(map->tileHeight, 16);
  EXPECT_EQ(map->properties.getString("music"), "cave");
  std::vector<std::string> names;
  for (auto& l : map->layers) names.push_back(l.name);
  // The list is flat: the group Things does not appear itself, and its child Spawns takes its
  // place in the order. The image layer Sky is left out, while the faulty layers Short and
  // Squeezed keep their entries.
  EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Csv", "Packed", "Short", "Spawns", "Squeezed"}));

  const TiledLayer& ground = *map->layer("Ground");
  EXPECT_EQ(ground.opacity, 0.5f);
  EXPECT_TRUE(ground.properties.getBool("solid"));
  // Cells run row by row, so index = y * 3 + x. The top three bits of a stored number are flip
  // flags and the rest is the gid: 2147483650 is 2^31 + 2, gid 2 with the first flag, and
  // 1073741829 is 2^30 + 5, gid 5 with the second. 3758096388 has all three bits set above gid 4.
  EXPECT_EQ(ground.cell(0, 0), (TiledCell{1, false, false, false}));
  EXPECT_TRUE(ground.cell(1, 0).empty());
  EXPECT_EQ(ground.cell(2, 0), (TiledCell{2, true, false, false}));
  EXPECT_EQ(ground.cell(1, 1), (TiledCell{5, false, true, false}));
  EXPECT_EQ(ground.cell(2, 1), (TiledCell{4, true, true, true}));
  EXPECT_TRUE(ground.cell(3, 0).empty()) << "outside the layer";

  const TiledLayer& csv = *map->layer("Csv");
  // The text has a line break after its third number, as Tiled writes one row per line; the reader
  // must not let it disturb the count.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(csv.cell(i % 3, i / 3).gid, static_cast<std::uint32_t>(i + 1));
  const TiledLayer& packed = *map->layer("Packed");
  EXPECT_EQ(packed.cell(2, 0).gid, 2u);
  EXPECT_EQ(packed.cell(0, 1), (TiledCell{1, false, true, false}));
  EXPECT_EQ(packed.cell(2, 1).gid, 3u);
}

TEST_F(TiledMapTest, BadLayersObjectsPropertiesAndTilesetsAreLoggedWithTheirPlace) {
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->layer("Short")->cells.empty()) << "kept, but left empty";
  const std::string file = mapFile.string();
  // A path follows the nesting in the file and not the flat list in memory, so Spawns is
  // layers[4].layers[0] and Squeezed is layers[5].
  EXPECT_TRUE(capture.contains(file + ": layers[3].data: layer \"Short\": expected 6 cells, found 5"));
  EXPECT_TRUE(capture.contains(file + ": layers[5].data: layer \"Squeezed\": corrupt zlib data"));
  EXPECT_TRUE(capture.contains(file + ": layers[4].layers[0].objects[3]: expected an object"));
  EXPECT_TRUE(
      capture.contains(file + ": layers[4].layers[0].objects[0].properties[6]: \"bad\": expected int"));
  EXPECT_TRUE(capture.contains("cannot read " + (dir.path() / "sets/gone.tsj").string()));
  // Three tilesets are listed; the one that cannot be read is dropped and the map is still usable.
  EXPECT_EQ(map->tilesets.size(), 2u);
}

TEST_F(TiledMapTest, ObjectLayersCarryTypedPropertiesAndWorldPlaces) {
  ASSERT_TRUE(map);
  const TiledLayer& spawns = *map->layer("Spawns");
  EXPECT_EQ(spawns.kind, TiledLayer::Kind::Objects);
  // The layer's own offset of 1 is added to the group's: 8 + 1 = 9 across, and -4 down from the
  // group alone.
  EXPECT_EQ(spawns.offset, Vec2(9, -4)) << "the group's offset is added";
  EXPECT_FALSE(spawns.visible) << "hidden with its group";
  // Six entries are in the file, but the bare string among them is skipped, so later objects move
  // up: Ledge is index 3 here and objects[4] in the file.
  ASSERT_EQ(spawns.objects.size(), 5u);

  const TiledObject& slime = spawns.objects[0];
  EXPECT_EQ(slime.type, "Enemy");
  const Value& p = slime.properties;
  // The declared type decides the kind: the file says 2, yet a "float" property stays a Float.
  EXPECT_EQ(p.find("speed")->type(), Value::Type::Float);
  EXPECT_EQ(p.find("speed")->asFloat(), 2.0);
  EXPECT_TRUE(p.find("hp")->isInt());
  EXPECT_EQ(p.find("hp")->asInt(), 5);
  EXPECT_TRUE(p.getBool("angry"));
  EXPECT_EQ(p.getString("say"), "hi");
  EXPECT_EQ(p.getString("tint"), "#ff000080") << "Tiled's #AARRGGBB turned into #RRGGBBAA";
  // The value "many" does not fit its declared type int, so the property is left out instead of
  // being stored as text.
  EXPECT_EQ(p.find("bad"), nullptr);
  // Object properties name other objects by id and are kept apart; numbered ones form a list
  // in their numbers' order (not the file's, not as text sorts "10" before "2").
  EXPECT_EQ(p.find("friend"), nullptr);
  // pals[0], pals[2] and pals[10] become one list with the gaps closed: 0, 5, 6. An id of 0 keeps
  // its place in the list. "odd[x]" has no number in its brackets, so it stays a plain name.
  EXPECT_EQ(toJson(slime.references), R"({"friend":2,"odd[x]":3,"pals":[0,5,6]})");
  // Tiled measures in pixels with y down, the world in tiles with y up from the map's bottom. The
  // centre is at pixel (16 + 16, 16 + 8) = (32, 24), which gives 32 / 16 = 2 and (32 - 24) / 16 =
  // 0.5. The layer's offset is not part of this result.
  EXPECT_EQ(map->objectCenter(slime), Vec2(2, 0.5f));

  const TiledObject& start = spawns.objects[1];
  // The type was written under "class" here and under "type" for Slime; both keys must end up in
  // the same field.
  EXPECT_EQ(start.type, "Marker");
  EXPECT_EQ(start.shape, TiledObject::Shape::Point);
  EXPECT_EQ(map->objectCenter(start), Vec2(0.5f, 0.5f));
  EXPECT_EQ(map->toWorld({48, 0}), Vec2(3, 2)) << "the map's top-right corner";

  const TiledObject& coin = spawns.objects[2];
  EXPECT_EQ(coin.shape, TiledObject::Shape::Tile);
  EXPECT_EQ(coin.tile, (TiledCell{5, true, false, false}));
  // With y as the bottom edge, the centre pixel is (0 + 8, 32 - 8) = (8, 24). Read like a
  // rectangle from its top-left corner, the coin would land below the map.
  EXPECT_EQ(map->objectCenter(coin), Vec2(0.5f, 0.5f)) << "a tile object stands on its bottom-left corner";

  EXPECT_EQ(spawns.objects[3].shape, TiledObject::Shape::Polyline);
  EXPECT_EQ(spawns.objects[3].points, (std::vector<Vec2>{{0, 0}, {32, 0}}));
  // Rotation is clockwise about the object's own corner, pixel (16, 0). The half size (16, 8)
  // turns into (-8, 16), so the centre is pixel (8, 16), or (0.5, 1) in the world.
  Vec2 tilted = map->objectCenter(spawns.objects[4]);
  EXPECT_NEAR(tilted.x, 0.5f, 1e-5);
  EXPECT_NEAR(tilted.y, 1.0f, 1e-5);
}

TEST_F(TiledMapTest, GidsFindTheirTilesetEmbeddedOrExternal) {
  ASSERT_TRUE(map);
  ASSERT_EQ(map->tilesets.size(), 2u);
  // The map file lists the tileset with gid 5 first; loading sorts them by first gid.
  EXPECT_EQ(map->tilesets[0].name, "ground") << "ordered by first gid";
  EXPECT_EQ(map->tilesets[0].imagePath, dir.path() / "ground.png");
  const TiledTileset& props = map->tilesets[1];
  // The first gid comes from the map's entry, since the tileset file does not hold one.
  EXPECT_EQ(props.firstGid, 5u);
  EXPECT_EQ(props.imagePath, dir.path() / "art/props.png") << "relative to the tileset's own file";

  auto spike = map->findTile(2);
  ASSERT_TRUE(spike);
  EXPECT_EQ(spike->tileset->name, "ground");
  // The local id is the gid less the tileset's first gid: 2 - 1 = 1.
  EXPECT_EQ(spike->localId, 1u);
  ASSERT_NE(spike->tileset->tile(1), nullptr);
  EXPECT_EQ(spike->tileset->tile(1)->type, "Spike");
  EXPECT_EQ(spike->tileset->tile(1)->properties.find("damage")->asInt(), 2);

  // The flip bits must be taken off before the lookup: 2147483653 carries one above gid 5, which
  // is tile 0 of props.
  auto pickup = map->findTile(decodeGid(2147483653u).gid);
  ASSERT_TRUE(pickup);
  EXPECT_EQ(pickup->tileset, &props);
  EXPECT_EQ(pickup->localId, 0u);
  EXPECT_TRUE(props.tile(0)->properties.getBool("pickup"));
  // props starts at 5 and has 4 tiles, so 8 is its last one and 9 belongs to no tileset.
  EXPECT_EQ(map->findTile(8)->localId, 3u);
  EXPECT_FALSE(map->findTile(9)) << "past the last tile of the last tileset";
  // Gid 0 marks an empty cell and must not match a tileset.
  EXPECT_FALSE(map->findTile(0));
}

// One 4 x 3 layer with flip flags, written each way Tiled can save it.
std::string layerMap(const std::string& layerFields) {
  // The caller supplies the encoding and data members, and this function closes the layer and the
  // map after them. The size is fixed, so usable data must come to 4 × 3 = 12 cells.
  return R"({"width": 4, "height": 3, "tilewidth": 16, "tileheight": 16, "layers": [
    {"type": "tilelayer", "name": "Ground", "width": 4, "height": 3, )" + layerFields + "}]}";
}

// The reference cells, three rows of four, with gids up to 5 and each flip flag used at least
// once.
const char* kPlainCells = R"("data": [1, 0, 2147483650, 3, 0, 0, 5, 1073741829, 4, 3758096388, 2, 1])";

TEST(TiledMapFile, CompressedAndEncodedLayersReadAsTheirPlainArray) {
  TempDir dir;
  std::optional<TiledMap> plain = loadTiledMap(writeFile(dir.path() / "plain.tmj", layerMap(kPlainCells)));
  ASSERT_TRUE(plain && plain->layer("Ground"));
  // A reference into plain, which must therefore stay alive and unchanged until the loop below has
  // ended.
  const std::vector<TiledCell>& expected = plain->layer("Ground")->cells;
  ASSERT_EQ(expected.size(), 12u);
  struct Case {
    const char* name;
    const char* fields;
  };
  const Case cases[] = {
      {"base64", R"("encoding": "base64", "data": "AQAAAAAAAAACAACAAwAAAAAAAAAAAAAABQAAAAUAAEAEAAAABAAA4AIAAAABAAAA")"},
      {"zlib", R"("encoding": "base64", "compression": "zlib", "data": "eNpjZIAAJgaGBmYGBGCFYAcWIA3ED4DyDIxADAAhHAG8")"},
      {"gzip", R"("encoding": "base64", "compression": "gzip",
                  "data": "H4sIAAAAAAACA2NkgAAmBoYGZgYEYIVgBxYgDcQPgPIMjEAMAIo3VgAwAAAA")"},
      {"zstd", R"("encoding": "base64", "compression": "zstd",
                  "data": "KLUv/QRo/QAAYsIFDPBZA/9EdzojKaWUKYfHPZ+aTsWOPwQBABtQAitb7hA=")"},
      {"csv", R"("encoding": "csv", "data": "1,0,2147483650,3,\n0,0,5,1073741829,\n4,3758096388,2,1")"},
  };
  for (const Case& c : cases) {
    // A new capture for each turn, so that a line logged for one encoding is not blamed on the
    // next.
    log::Capture capture;
    std::optional<TiledMap> map = loadTiledMap(writeFile(dir.path() / "packed.tmj", layerMap(c.fields)));
    ASSERT_TRUE(map && map->layer("Ground")) << c.name;
    // Comparing whole cells checks the flip flags as well as the gids, so a byte order or bit
    // mistake in one decoder shows up here.
    EXPECT_EQ(map->layer("Ground")->cells, expected) << c.name;
    EXPECT_TRUE(capture.lines().empty()) << c.name;
  }
}

TEST(TiledMapFile, DamagedLayerDataNamesFileAndLayerAndLeavesTheLayerEmpty) {
  struct Case {
    const char* fields;
    const char* reason;
  };
  // The rows fail at different stages. A character outside the base64 alphabet stops the first
  // before any unpacking. The gzip and zstd rows carry the zlib text from the test above, a good
  // stream under the wrong label. The fifth unpacks well but yields 11 cells for a layer of 12.
  // The last two are refused for the combination of settings they ask for.
  const Case cases[] = {
      {R"("encoding": "base64", "compression": "zlib", "data": "eNpj*IAAJgaGBmYG")", "not valid base64"},
      {R"("encoding": "base64", "compression": "zlib", "data": "eNpjZID/JgaGBmYGBGCFYAcWIA3ED4DyDIxADAAhHAG8")",
       "corrupt zlib data"},
      {R"("encoding": "base64", "compression": "gzip", "data": "eNpjZIAAJgaGBmYGBGCFYAcWIA3ED4DyDIxADAAhHAG8")",
       "corrupt gzip data"},
      {R"("encoding": "base64", "compression": "zstd", "data": "eNpjZIAAJgaGBmYGBGCFYAcWIA3ED4DyDIxADAAhHAG8")",
       "corrupt zstd data"},
      {R"("encoding": "base64", "compression": "zlib", "data": "eNpjZIAAJgaGBmYGBGCFYAcWIA3ED4DyDAAaLAG7")",
       "expected 12 cells, found 11"},
      {R"("encoding": "base64", "compression": "lzma", "data": "AAAA")", "compression \"lzma\" is not supported"},
      {R"("encoding": "csv", "compression": "zlib", "data": "1,2")", "compression \"zlib\" needs base64 encoding"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    log::Capture capture;
    const std::filesystem::path file = writeFile(dir.path() / "damaged.tmj", layerMap(c.fields));
    std::optional<TiledMap> map = loadTiledMap(file);
    // The map and the layer must both survive the damage; just the cells are given up, so nothing
    // half decoded is left behind.
    ASSERT_TRUE(map && map->layer("Ground")) << c.reason;
    EXPECT_TRUE(map->layer("Ground")->cells.empty()) << c.reason;
    EXPECT_TRUE(capture.contains(file.string() + ": layers[0].data: layer \"Ground\": " + c.reason)) << c.reason;
    EXPECT_TRUE(capture.contains("layer left empty")) << c.reason;
  }
}

TEST(TiledMapFile, ALayerThatWouldUnpackPastItsSizeIsRefused) {
  // 4 x 3 cells are 48 bytes; this zlib stream holds 4 KB of zeros.
  TempDir dir;
  log::Capture capture;
  std::optional<TiledMap> map = loadTiledMap(writeFile(
      dir.path() / "bomb.tmj", layerMap(R"("encoding": "base64", "compression": "zlib", "data": "eNrtwQENAAAAwqD3T20PBxQAAADwbhAAAAE=")")));
  ASSERT_TRUE(map);
  // The limit follows from the layer's size: 12 cells × 4 bytes = 48. Unpacking stops at that
  // limit, so a short text cannot claim memory far beyond what the layer needs, and the reason
  // differs from a plain wrong cell count.
  EXPECT_TRUE(capture.contains("the zlib data unpacks to more than 48 bytes"));
}

TEST(TiledMapFile, TilesetKindsThatAreNotSupportedSaySoInTheirLine) {
  TempDir dir;
  // Named like a JSON tileset but holding XML, with a line break in front: it must be recognised
  // by its content, after skipping white space.
  writeFile(dir.path() / "xml.tsj", "\n<?xml version=\"1.0\"?><tileset name=\"x\"/>");
  writeFile(dir.path() / "map.tsj", R"({"type": "map", "name": "not a set"})");
  // old.tsx is never written. Its log line still calls it an XML tileset and not an unreadable
  // file, so the name alone settles that case.
  const std::filesystem::path file = writeFile(dir.path() / "sets.tmj", R"({"width": 1, "height": 1,
    "tilewidth": 16, "tileheight": 16, "tilesets": [{"firstgid": 1, "source": "old.tsx"},
    {"firstgid": 2, "source": "xml.tsj"}, {"firstgid": 3, "source": "map.tsj"}]})");
  log::Capture capture;
  std::optional<TiledMap> map = loadTiledMap(file);
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->tilesets.empty());
  EXPECT_TRUE(capture.contains("tilesets[0].source: \"" + (dir.path() / "old.tsx").string() + "\" is an XML tileset"));
  EXPECT_TRUE(capture.contains("tilesets[1].source: \"" + (dir.path() / "xml.tsj").string() + "\" is an XML tileset"));
  EXPECT_TRUE(capture.contains("map.tsj: type: a \"map\" is not a tileset kind that is supported"));
  // A refused tileset must not also draw a parse error or a missing file line on top of its own.
  EXPECT_EQ(capture.lines().size(), 3u) << "one line each";
}

TEST(TiledMapFile, UnusableMapsAreRefusedWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Here the fault concerns the map as a whole, so nothing is returned. The third case leaves out
  // "height", which gets the same message as a size that is not positive.
  const Case cases[] = {
      {R"({"width": 2, "height": 2, "tilewidth": 16, "tileheight": 16, "infinite": true})", "infinite"},
      {R"({"width": 2, "height": 2, "tilewidth": 16, "tileheight": 16, "orientation": "isometric"})",
       "isometric"},
      {R"({"width": 2, "tilewidth": 16, "tileheight": 16})", "positive width"},
      {R"([1])", "must be an object"},
      {R"({"width": 2,)", "malformed"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    log::Capture capture;
    EXPECT_FALSE(loadTiledMap(writeFile(dir.path() / "bad.tmj", c.text))) << c.text;
    // The file name is checked apart from the reason, because the log line must tell which map was
    // refused as well as why.
    EXPECT_TRUE(capture.contains("bad.tmj")) << c.text;
    EXPECT_TRUE(capture.contains(c.reason)) << c.text;
  }
  log::Capture capture;
  EXPECT_FALSE(loadTiledMap(dir.path() / "absent.tmj"));
  EXPECT_TRUE(capture.contains("cannot read"));
}

}  // namespace
