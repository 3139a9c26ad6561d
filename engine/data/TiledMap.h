#pragma once
// Stages drawn in the Tiled editor, read from its JSON map format (.tmj; orthogonal, not
// infinite): tile layers for terrain, object layers that place templates, and tilesets,
// embedded or external (.tsj). Custom properties become Value objects (name -> value); a map
// object's properties of type "object" (ids of other map objects) are kept apart, in references.
// Positions are kept in Tiled's pixels (y down from the top of the map); toWorld() turns
// them into world units (one tile = one unit, y up, the map's lower-left corner at 0, 0).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Value.h"

namespace eng {

/// One cell of a tile layer: a global tile id (0: empty) and how the tile is mirrored.
struct TiledCell {
  std::uint32_t gid = 0;
  bool flipX = false;
  bool flipY = false;
  bool flipDiagonal = false;  // swaps x and y, which with the flips makes quarter turns
  bool empty() const { return gid == 0; }
  bool operator==(const TiledCell&) const = default;
};

/// Splits a gid as stored in the file into the tile id and its flip flags.
TiledCell decodeGid(std::uint32_t stored);

struct TiledObject {
  enum class Shape { Rectangle, Ellipse, Point, Polygon, Polyline, Tile };
  int id = 0;
  std::string name;
  std::string type;  // "type", or "class" as some editor versions write it
  Shape shape = Shape::Rectangle;
  float x = 0, y = 0;  // pixels: the top-left corner, or the bottom-left one for tiles
  float width = 0, height = 0;
  float rotation = 0;  // degrees, clockwise as seen in the editor
  bool visible = true;
  TiledCell tile;            // Shape::Tile
  std::vector<Vec2> points;  // Polygon and Polyline, in pixels relative to (x, y)
  Value properties;          // an object; empty when none
  /// The properties of type "object": name -> id of the map object named (0: none). Numbered
  /// names ("Target[0]", "Target[1]", ...) make one list "Target" of ids in their numbers' order.
  Value references;
};

struct TiledLayer {
  enum class Kind { Tiles, Objects };
  Kind kind = Kind::Tiles;
  int id = 0;
  std::string name;
  int width = 0, height = 0;  // in cells
  Vec2 offset;                // pixels, including the offsets of enclosing groups
  float opacity = 1;
  bool visible = true;
  Value properties;
  std::vector<TiledCell> cells;      // Kind::Tiles, row by row from the top
  std::vector<TiledObject> objects;  // Kind::Objects

  /// The cell at column x, row y (row 0 at the top); empty outside the layer.
  TiledCell cell(int x, int y) const;
};

struct TiledTile {
  std::uint32_t id = 0;  // local to its tileset
  std::string type;
  Value properties;
};

struct TiledTileset {
  std::uint32_t firstGid = 1;
  std::string name;
  int tileWidth = 0, tileHeight = 0;
  int columns = 0, tileCount = 0;
  int margin = 0, spacing = 0;
  std::string image;                // as written in the file
  std::filesystem::path imagePath;  // resolved against the file that names it
  int imageWidth = 0, imageHeight = 0;
  Value properties;
  std::vector<TiledTile> tiles;  // only the tiles that carry data

  const TiledTile* tile(std::uint32_t localId) const;
};

struct TiledMap {
  std::string file;
  int width = 0, height = 0;          // in tiles
  int tileWidth = 0, tileHeight = 0;  // pixels
  Value properties;
  std::vector<TiledLayer> layers;      // in drawing order; groups are flattened into it
  std::vector<TiledTileset> tilesets;  // by ascending firstGid

  const TiledLayer* layer(std::string_view name) const;

  /// A Tiled pixel position (y down from the top) in world units (y up from the bottom).
  Vec2 toWorld(Vec2 pixel) const;
  /// The centre of an object's area in world units (the point itself for points and the
  /// origin for polygons), following its rotation.
  Vec2 objectCenter(const TiledObject& object) const;

  struct TileLookup {
    const TiledTileset* tileset = nullptr;
    std::uint32_t localId = 0;
  };
  /// The tileset a gid belongs to and the tile's id inside it; nullopt for 0 or a gid no
  /// tileset holds.
  std::optional<TileLookup> findTile(std::uint32_t gid) const;
};

/// Reads a map; bad layers, objects and tilesets are logged (file and place in it) and
/// skipped. nullopt when the file cannot be read or is no usable map at all.
std::optional<TiledMap> loadTiledMap(const std::filesystem::path& path);

}  // namespace eng
