#pragma once
// Builds a stage from a Tiled map: each tile layer becomes a child with a Tilemap (and, when the
// layer's "collision" property says "solid" or "oneway", terrain for the physics), water areas
// become triggers on the water layer, and every other map object places the template its type
// names, with the object's custom properties as designer fields. The one-way and water layers are
// the physics world's, named in the physics settings.
//
// A tile's sprite is its "sprite" property in the tileset (a sprite name such as
// "sandbox/ground"); without one, the tile's image file name under the sprites folder.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"

namespace eng {

struct TiledMap;
struct TiledLayer;
struct TiledObject;
class Tile;

class TiledStage : public Component {
 public:
  /// The map file, relative to the assets folder (e.g. "stages/sandbox.tmj").
  std::string map;

  void awake() override;

  /// Builds the stage of an already read map under this object.
  void build(const TiledMap& tiled);

 private:
  void addTileLayer(const TiledMap& tiled, const TiledLayer& layer, int order);
  void addTerrain(GameObject& holder, const TiledLayer& layer, bool oneWay);
  void addObject(const TiledMap& tiled, const TiledObject& object, const std::string& path);
  void addWater(const TiledMap& tiled, const TiledObject& object);
  std::shared_ptr<const Tile> tileFor(const TiledMap& tiled, std::uint32_t gid);
  int oneWayLayer();
  int waterLayer();

  std::unordered_map<std::uint32_t, std::shared_ptr<const Tile>> tiles_;
};

void registerStageComponents(class ComponentRegistry& registry);

}  // namespace eng
