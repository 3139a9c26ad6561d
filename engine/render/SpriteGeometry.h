#pragma once
// Turning a sprite (or any rectangle of an atlas page) placed in the world into screen quads.
#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

/// Where a drawing sits in the world: position, rotation in degrees and a scale whose sign
/// mirrors.
struct Placement {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  static Placement of(const GameObject& object) {
    return {object.position(), object.rotation(), object.lossyScale()};
  }
};

/// A texel rectangle of a texture drawn over a rectangle given in local world units.
struct TexturedRect {
  SDL_Texture* texture = nullptr;
  int textureWidth = 1, textureHeight = 1;
  SDL_Rect texels{};
  Rect local;
};

void emitRect(RenderContext& ctx, SortKey key, const Placement& at, const TexturedRect& r, Color color);
/// The whole sprite about its pivot.
void emitSprite(RenderContext& ctx, SortKey key, SpriteId id, const Placement& at, Color color);
/// Nine-slice: the corners keep their size, the edges and centre stretch to the size.
void emitSlicedSprite(RenderContext& ctx, SortKey key, SpriteId id, const Placement& at, Vec2 size, Color color);
/// The sprite's rectangle in local units, about its pivot.
Rect spriteLocalRect(const SpriteFrame& frame);

}  // namespace eng
