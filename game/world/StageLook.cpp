#include "game/world/StageLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/Tilemap.h"
#include "game/core/Vocabulary.h"
#include "game/world/SetTileShadow.h"
#include "game/world/Water.h"

namespace game {

void StageLook::awake() {
  if (!std::isfinite(foregroundOpacity) || foregroundOpacity < 0 || foregroundOpacity > 1) {
    eng::log::warn("StageLook.foregroundOpacity: ", foregroundOpacity, " is not within 0..1; 1 used");
    foregroundOpacity = 1;
  }
  eng::GameObject* stage = gameObject().parent();
  if (stage == nullptr) return;
  for (eng::GameObject* layer : stage->children())
    if (layer != &gameObject()) dress(*layer);
}

void StageLook::dress(eng::GameObject& layer) {
  const eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  const bool water = physics != nullptr && layer.layer() == physics->waterLayer();
  if (water && !splash.empty() && layer.getComponent<Water>() == nullptr) {
    auto* volume = layer.addComponent<Water>();
    volume->particle = splash;
    volume->sound = splashSound;
  }
  auto* tiles = layer.getComponent<eng::Tilemap>();
  if (tiles == nullptr) return;
  if (tiles->sortingLayer() == SortingLayers::Foreground) tiles->color.a *= foregroundOpacity;
  const bool solid = layer.getComponent<eng::TilemapCollider>() != nullptr &&
                     (physics == nullptr || layer.layer() != physics->oneWayLayer());
  if (shadeTerrain && solid && layer.getComponent<SetTileShadow>() == nullptr) layer.addComponent<SetTileShadow>();
}

}  // namespace game
