#pragma once
// Small pieces shared by the physics module: layer masks, query hits, Box2D conversions.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class Collider;

constexpr int kLayerCount = 16;
constexpr std::uint32_t kAllLayers = 0xFFFF;
/// The one-way platform and water layers used when the physics settings name none.
constexpr int kDefaultOneWayLayer = 13;
constexpr int kDefaultWaterLayer = 4;

constexpr std::uint32_t layerBit(int layer) { return 1u << layer; }

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // of the cast's length
};

// Box2D aborts the game on a NaN or an infinity. Outside numbers are checked where they are
// read; a non-finite value made by the game's own arithmetic stops here: it becomes 0, with one
// log line for the run.
float finiteForBox2D(float value);
inline float b2Finite(float v) { return std::isfinite(v) ? v : finiteForBox2D(v); }
inline b2Vec2 toB2(Vec2 v) { return {b2Finite(v.x), b2Finite(v.y)}; }
/// Degrees as Box2D's radians.
inline float toB2Angle(float degrees) { return b2Finite(degrees * kDegToRad); }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace eng
