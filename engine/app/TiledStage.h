#pragma once
// Builds a stage from a Tiled map: each tile layer becomes a child with a Tilemap (and, when the
// layer's "collision" property says "solid" or "oneway", terrain for the physics), water areas
// become triggers on the water layer, and every other map object places the template its type
// names, with the object's custom properties as designer fields. A property of type "object"
// (or a numbered list of them, "Target[0]", "Target[1]", ...) names another object of the map by
// its id and sets a reference field once the whole map is placed, before anything awakes. The
// one-way and water layers are the physics world's, named in the physics settings.
//
// A tileset's "stageTemplate" property names a template placed under every stage drawn with it
// (once per stage), after the map's own objects: the dressing and backdrop a look shares.
//
// A tile's sprite is its "sprite" property in the tileset (a sprite name such as
// "sandbox/ground"); without one, the tile's image file name under the sprites folder.
//
// A stage placed switched off may be built a part at a time instead (buildPart, one call a
// frame): nothing in it awakes until it is switched on, after its last part.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

struct TiledMap;
class Value;
struct TiledLayer;
struct TiledObject;
class Tile;

class TiledStage : public Component {
 public:
  /// The map file, relative to the assets folder (e.g. "stages/sandbox.tmj").
  std::string map;

  /// Builds the map (what is left of it, when built in parts), as the game's map cache keeps
  /// it when there is one.
  void awake() override;
  /// Reads the map of a TiledStage with these fields ahead into the map cache.
  static void readAhead(Engine& engine, const Value& fields);

  /// Builds the stage of an already read map under this object.
  void build(const TiledMap& tiled);
  /// Builds the next part of the map: one tile layer, or a batch of placed objects, or at last
  /// the references between them and the tileset templates. Answers true once the whole map is
  /// placed (or cannot be read). For a stage placed switched off and built over several frames.
  bool buildPart();

 private:
  struct Linkable {
    const TiledObject* object;
    ObjectRef placed;
    std::string path;
  };
  // What the map's objects became, by their ids in the map.
  using Placed = std::unordered_map<int, ObjectRef>;
  /// How far a build has got through its map.
  struct Progress {
    std::shared_ptr<const TiledMap> kept;  // the map built in parts, while it is built
    std::size_t layer = 0, object = 0;
    int order = 0;  // tile layers made so far: their order in the sorting layer
    Placed placed;
    std::vector<Linkable> linkable;
    bool done = false;
  };
  static constexpr std::size_t kObjectsPerPart = 40;

  /// The map file, as kept by the map cache or read now; null (logged) when it cannot be read.
  std::shared_ptr<const TiledMap> readMap();
  /// The next part of that map (see buildPart()).
  bool buildNext(const TiledMap& tiled);
  void addTileLayer(const TiledMap& tiled, const TiledLayer& layer, int order);
  void addTerrain(GameObject& holder, const TiledLayer& layer, bool oneWay);
  void addTilesetTemplates(const TiledMap& tiled);

  GameObject* addObject(const TiledMap& tiled, const TiledObject& object, const std::string& path);
  GameObject* addWater(const TiledMap& tiled, const TiledObject& object);
  /// Sets the reference fields of a placed object from its object properties.
  void linkReferences(const TiledMap& tiled, const TiledObject& object, GameObject& owner, const Placed& placed,
                      const std::string& path);
  std::shared_ptr<const Tile> tileFor(const TiledMap& tiled, std::uint32_t gid);
  int oneWayLayer();
  int waterLayer();

  std::unordered_map<std::uint32_t, std::shared_ptr<const Tile>> tiles_;
  Progress progress_;
};

void registerStageComponents(class ComponentRegistry& registry);

}  // namespace eng
