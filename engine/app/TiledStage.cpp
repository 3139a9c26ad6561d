#include "engine/app/TiledStage.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/app/TiledMapCache.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/TiledMap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/Tile.h"
#include "engine/render/Tilemap.h"

namespace eng {

namespace {

std::filesystem::path assetsRootOf(Engine& engine) {
  const App* app = engine.get<App>();
  return app ? app->assetsRoot() : App::findAssetsRoot();
}

}  // namespace

std::shared_ptr<const TiledMap> TiledStage::readMap() {
  const std::filesystem::path file = assetsRootOf(engine()) / map;
  if (TiledMapCache* cache = engine().get<TiledMapCache>()) return cache->get(file);
  std::optional<TiledMap> tiled = loadTiledMap(file);
  return tiled ? std::make_shared<const TiledMap>(std::move(*tiled)) : nullptr;
}

void TiledStage::awake() {
  if (map.empty() || progress_.done) return;  // built, in parts or whole
  if (std::shared_ptr<const TiledMap> tiled = readMap()) build(*tiled);
}

void TiledStage::readAhead(Engine& engine, const Value& fields) {
  const std::string file = fields.getString("map");
  TiledMapCache* cache = engine.get<TiledMapCache>();
  if (!file.empty() && cache) cache->readAhead(assetsRootOf(engine) / file);
}

void TiledStage::build(const TiledMap& tiled) {
  // Nothing placed awakes before every object is placed and their references are set.
  Engine::AwakeHold hold(engine());
  while (!buildNext(tiled)) {
  }
}

bool TiledStage::buildPart() {
  if (progress_.done) return true;
  if (!progress_.kept) {
    progress_.kept = map.empty() ? nullptr : readMap();
    if (!progress_.kept) return progress_.done = true;
  }
  if (!buildNext(*progress_.kept)) return false;
  progress_.kept.reset();
  return true;
}

bool TiledStage::buildNext(const TiledMap& tiled) {
  Progress& progress = progress_;
  if (progress.done) return true;
  for (; progress.layer < tiled.layers.size(); ++progress.layer, progress.object = 0) {
    const std::size_t i = progress.layer;
    const TiledLayer& layer = tiled.layers[i];
    if (layer.kind == TiledLayer::Kind::Tiles) {
      addTileLayer(tiled, layer, progress.order++);
      ++progress.layer;
      return false;
    }
    if (progress.object >= layer.objects.size()) continue;
    const std::size_t end = std::min(layer.objects.size(), progress.object + kObjectsPerPart);
    for (std::size_t j = progress.object; j < end; ++j) {
      const TiledObject& object = layer.objects[j];
      std::string path = "layers[" + std::to_string(i) + "].objects[" + std::to_string(j) + "]";
      GameObject* made = addObject(tiled, object, path);
      if (made == nullptr) continue;
      progress.placed[object.id] = made;
      if (object.references.size() > 0) progress.linkable.push_back({&object, made, std::move(path)});
    }
    progress.object = end;
    return false;
  }
  for (const Linkable& l : progress.linkable)
    if (l.placed) linkReferences(tiled, *l.object, *l.placed, progress.placed, l.path);
  progress.linkable.clear();
  progress.placed.clear();
  addTilesetTemplates(tiled);
  return progress.done = true;
}

void TiledStage::addTilesetTemplates(const TiledMap& tiled) {
  std::vector<std::string> added;
  for (const TiledTileset& tileset : tiled.tilesets) {
    const std::string name = tileset.properties.getString("stageTemplate");
    if (name.empty() || std::find(added.begin(), added.end(), name) != added.end()) continue;
    added.push_back(name);
    if (!engine().hasTemplate(name)) {
      log::error(tiled.file, ": tileset \"", tileset.name, "\" stageTemplate: no template ", log::quote(name),
                 "; skipped");
      continue;
    }
    engine().instantiate(name, gameObject().position(), 0, &gameObject());
  }
}

void TiledStage::linkReferences(const TiledMap& tiled, const TiledObject& object, GameObject& owner,
                                const Placed& placed, const std::string& path) {
  const ComponentRegistry* registry = engine().get<ComponentRegistry>();
  if (registry == nullptr) return;
  // An id becomes the text the resolver below finds it by; 0 (left empty in the editor) and an
  // id that placed nothing become no object.
  auto reference = [&](const std::string& name, const Value& id) {
    if (id.asInt() == 0) return Value{};
    if (placed.find(static_cast<int>(id.asInt())) != placed.end()) return Value::string(std::to_string(id.asInt()));
    log::warn(tiled.file, ": ", path, ".properties.", log::quote(name), ": object ", id.asInt(),
              " places nothing in the stage; left empty");
    return Value{};
  };
  Value fields = Value::object();
  for (const auto& [name, ids] : object.references.members()) {
    if (!ids.isArray()) {
      fields.set(name, reference(name, ids));
      continue;
    }
    Value list = Value::array();
    for (const Value& id : ids.items()) list.push(reference(name, id));
    fields.set(name, std::move(list));
  }
  applyDesignerFields(owner, fields, *registry, tiled.file, path + ".properties", [&placed](std::string_view text) {
    const std::optional<int> id = parseNumber<int>(text);
    const auto found = id ? placed.find(*id) : placed.end();
    return found == placed.end() ? nullptr : found->second.get();
  });
}

std::shared_ptr<const Tile> TiledStage::tileFor(const TiledMap& tiled, std::uint32_t gid) {
  if (auto it = tiles_.find(gid); it != tiles_.end()) return it->second;
  std::shared_ptr<const Tile> tile;
  if (auto found = tiled.findTile(gid)) {
    const TiledTile* data = found->tileset->tile(found->localId);
    std::string sprite = data ? data->properties.getString("sprite") : std::string{};
    if (sprite.empty()) sprite = found->tileset->name + "/" + std::to_string(found->localId);
    tile = std::make_shared<Tile>(sprite, sprite);
  } else {
    log::warn(tiled.file, ": tile ", gid, " is in no tileset; left empty");
  }
  tiles_[gid] = tile;
  return tile;
}

void TiledStage::addTileLayer(const TiledMap& tiled, const TiledLayer& layer, int order) {
  GameObject* holder = engine().createObject(layer.name, &gameObject());
  holder->setLocalPosition({layer.offset.x / tiled.tileWidth, -layer.offset.y / tiled.tileHeight});
  auto* tilemap = holder->addComponent<Tilemap>();
  tilemap->setSortingLayer(layer.properties.getString("sortingLayer", "Default"));
  tilemap->orderInLayer = static_cast<int>(layer.properties.getNumber("orderInLayer", order));
  tilemap->color.a = layer.opacity;
  holder->setActive(layer.visible);
  for (int row = 0; row < layer.height; ++row)
    for (int x = 0; x < layer.width; ++x) {
      TiledCell cell = layer.cell(x, row);
      if (!cell.empty()) tilemap->setTile({x, layer.height - 1 - row}, tileFor(tiled, cell.gid));
    }
  std::string collision = layer.properties.getString("collision");
  if (collision == "solid" || collision == "oneway") addTerrain(*holder, layer, collision == "oneway");
  else if (!collision.empty()) log::warn(tiled.file, ": layer \"", layer.name, "\" collision \"", collision,
                                         "\" is neither solid nor oneway; no terrain made");
}

void TiledStage::addTerrain(GameObject& holder, const TiledLayer& layer, bool oneWay) {
  // Contacts tell a platform from the ground by its object's layer.
  if (oneWay) holder.setLayer(oneWayLayer());
  auto* terrain = holder.addComponent<TilemapCollider>();
  const TerrainCell filled = oneWay ? TerrainCell::OneWay : TerrainCell::Solid;
  terrain->setGrid(layer.width, layer.height, [&](int x, int y) {
    return layer.cell(x, layer.height - 1 - y).empty() ? TerrainCell::Empty : filled;
  });
}

GameObject* TiledStage::addWater(const TiledMap& tiled, const TiledObject& object) {
  GameObject* water = engine().createObject(object.name.empty() ? "water" : object.name, &gameObject());
  water->setLayer(waterLayer());
  water->setPosition(gameObject().transformPoint(tiled.objectCenter(object)));
  auto* box = water->addComponent<BoxCollider>();
  box->setTrigger(true);
  box->setSize({object.width / tiled.tileWidth, object.height / tiled.tileHeight});
  return water;
}

int TiledStage::oneWayLayer() {
  const PhysicsWorld* physics = engine().get<PhysicsWorld>();
  return physics ? physics->oneWayLayer() : kDefaultOneWayLayer;
}

int TiledStage::waterLayer() {
  const PhysicsWorld* physics = engine().get<PhysicsWorld>();
  return physics ? physics->waterLayer() : kDefaultWaterLayer;
}

GameObject* TiledStage::addObject(const TiledMap& tiled, const TiledObject& object, const std::string& path) {
  if (object.type == "water") return addWater(tiled, object);
  if (object.type.empty()) return nullptr;  // editor notes and guides
  if (!engine().hasTemplate(object.type)) {
    log::error(tiled.file, ": ", path, ": no template \"", object.type, "\"; object skipped");
    return nullptr;
  }
  const ComponentRegistry* registry = engine().get<ComponentRegistry>();
  return engine().instantiate(object.type, gameObject().transformPoint(tiled.objectCenter(object)), 0, &gameObject(), [&](GameObject& placed) {
    if (!object.name.empty()) placed.setName(object.name);
    if (registry != nullptr && object.properties.size() > 0)
      applyDesignerFields(placed, object.properties, *registry, tiled.file, path + ".properties");
  });
}

void registerStageComponents(ComponentRegistry& registry) {
  registry.add<TiledStage>("TiledStage").field("map", &TiledStage::map).readAhead(&TiledStage::readAhead);
}

}  // namespace eng
