#pragma once
// Small pieces shared by the physics module: layer masks, query hits, Box2D conversions.
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class Collider;

constexpr int kLayerCount = 16;
constexpr std::uint32_t kAllLayers = 0xFFFF;
/// Colliders on this layer are one-way platforms: passable from below, solid from above.
constexpr int kOneWayLayer = 13;

constexpr std::uint32_t layerBit(int layer) { return 1u << layer; }

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // of the cast's length
};

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace eng
