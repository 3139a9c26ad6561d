/*
 * Dresses a stage once, in awake, by visiting the other children of its parent object. The surface
 * rule is loaded first, because dress puts it on each solid layer it meets. What a layer gets
 * depends on its physics layer, its tilemap's sorting layer and whether it has a tilemap collider.
 * Components a layer already carries are kept and not added again.
 */
#include "game/world/StageLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/AssetLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/Tilemap.h"
#include "game/core/Vocabulary.h"
#include "game/world/ArrayExt.h"
#include "game/world/SetTileShadow.h"
#include "game/world/Water.h"

namespace game {

namespace {
// Shading leaves faces within five rows of the map's bottom edge unlit: this much rock beneath.
constexpr int kRockBelowStages = 5;
}  // namespace

void StageLook::awake() {
  // The finite test catches NaN, which would pass both range comparisons and end up in the layers'
  // alpha.
  if (!std::isfinite(foregroundOpacity) || foregroundOpacity < 0 || foregroundOpacity > 1) {
    eng::log::warn("StageLook.foregroundOpacity: ", foregroundOpacity, " is not within 0..1; 1 used");
    foregroundOpacity = 1;
  }
  loadSurfaceRule();
  eng::GameObject* stage = gameObject().parent();
  if (stage == nullptr) return;
  for (eng::GameObject* layer : stage->children())
    if (layer != &gameObject()) dress(*layer);
}

void StageLook::loadSurfaceRule() {
  if (surfaceRule.empty()) return;
  const eng::AssetLibrary* assets = engine().get<eng::AssetLibrary>();
  const eng::Value* data = assets ? assets->find("RuleTile", surfaceRule) : nullptr;
  // After this return surface_ keeps its default value; the rest of the dressing still goes ahead.
  if (data == nullptr) {
    eng::log::error("StageLook.surfaceRule: no RuleTile ", eng::log::quote(surfaceRule), "; the ground keeps its tiles");
    return;
  }
  surface_ = surfaceRuleFromData(*data, "RuleTile " + eng::log::quote(surfaceRule));
}

// Replaces by name: a cell changes only if its tile's name is listed in the rule's members. Empty
// cells stay empty, and bounds().max() is exclusive.
void StageLook::applySurfaceRule(eng::Tilemap& tiles) const {
  if (surface_.tile == nullptr || surface_.members.empty()) return;
  const eng::BoundsInt bounds = tiles.cellBounds();
  for (int y = bounds.min.y; y < bounds.max().y; ++y)
    for (int x = bounds.min.x; x < bounds.max().x; ++x) {
      const eng::Tile* tile = tiles.getTile({x, y});
      if (tile != nullptr && ArrayExt::Contains(surface_.members, tile->name())) tiles.setTile({x, y}, surface_.tile);
    }
}

void StageLook::dress(eng::GameObject& layer) {
  const eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  const bool water = physics != nullptr && layer.layer() == physics->waterLayer();
  // A layer with its own Water keeps that component's settings.
  if (water && !splash.empty() && layer.getComponent<Water>() == nullptr) {
    auto* volume = layer.addComponent<Water>();
    volume->particle = splash;
    volume->sound = splashSound;
  }
  auto* tiles = layer.getComponent<eng::Tilemap>();
  if (tiles == nullptr) return;
  // Scales the alpha already set: 0.8 with an opacity of 0.5 gives 0.4.
  if (tiles->sortingLayer() == SortingLayers::Foreground) tiles->color.a *= foregroundOpacity;
  // One-way platforms have a collider too but are not ground, so they get neither the surface rule
  // nor shading. With no physics world, every layer with a tilemap collider counts as solid.
  const bool solid = layer.getComponent<eng::TilemapCollider>() != nullptr &&
                     (physics == nullptr || layer.layer() != physics->oneWayLayer());
  if (solid) applySurfaceRule(*tiles);
  // A stage stands on rock: its floors in the lowest rows are lit like any other.
  if (shadeTerrain && solid && layer.getComponent<SetTileShadow>() == nullptr)
    layer.addComponent<SetTileShadow>()->rockBelow = kRockBelowStages;
}

}  // namespace game
