#pragma once
// The camera's view of the world on the screen: world units to screen pixels and back.
// Screen positions are pixels with y measured upward from the bottom edge, like Input.
#include "engine/core/Math.h"

namespace eng {

constexpr float kTexelsPerUnit = 16;  // one world unit is one 16-pixel tile

/// Screen pixels per art texel for a view of the given height: an integer where one
/// lands close to the exact fit, otherwise the exact fit (drawn with nearest filtering).
float pixelArtScale(int screenHeight, float halfHeight);

struct View {
  Vec2 center;
  float halfHeight = 9;
  int width = 1280, height = 720;
  float pixelsPerUnit = 40;  // screen pixels per world unit

  static View make(Vec2 center, float halfHeight, int width, int height);

  Vec2 worldToScreen(Vec2 world) const {
    return {(world.x - center.x) * pixelsPerUnit + width * 0.5f,
            (world.y - center.y) * pixelsPerUnit + height * 0.5f};
  }
  Vec2 screenToWorld(Vec2 screen) const {
    return {(screen.x - width * 0.5f) / pixelsPerUnit + center.x,
            (screen.y - height * 0.5f) / pixelsPerUnit + center.y};
  }
  /// The visible world rectangle.
  Rect worldRect() const {
    Vec2 lo = screenToWorld({0, 0}), hi = screenToWorld({float(width), float(height)});
    return Rect::fromMinMax(lo, hi);
  }
};

}  // namespace eng
