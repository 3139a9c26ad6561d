/*
 * Draws the outline as a single quad cut from the mask atlas. regenerate() turns drawing on and
 * remembers the current sprite; draw() then picks the live or the remembered id and fetches its
 * mask.
 */
#include "engine/render/SpriteOutline.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void SpriteOutline::regenerate() {
  shown_ = true;
  if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) still_ = sprite->sprite();
}

void SpriteOutline::draw(RenderContext& ctx) {
  auto* sprite = gameObject().getComponent<SpriteRenderer>();
  if (!shown_ || ctx.outlines == nullptr || sprite == nullptr || !sprite->hasSprite() ||
      !sprite->isActiveAndEnabled())
    return;
  SpriteId id = animated ? sprite->sprite() : still_;
  const OutlineMasks::Mask& mask = ctx.outlines->get(ctx.sprites, id, settings());
  if (mask.page < 0) return;
  const SpriteFrame& f = ctx.sprites.frame(id);
  // Padding is in pixels, the rectangle in world units: 8 pixels at 16 per unit widen a 1x1 sprite
  // to 2x2.
  float pad = settings().padding() / f.pixelsPerUnit;
  Rect local = spriteLocalRect(f);
  local = {local.x - pad, local.y - pad, local.w + 2 * pad, local.h + 2 * pad};
  Atlas& atlas = ctx.outlines->atlas();
  const SDL_Surface& page = atlas.pixels(mask.page);
  TexturedRect r{atlas.texture(mask.page), page.w, page.h, mask.texels, local};
  Placement at{gameObject().position(), gameObject().rotation(), sprite->drawScale()};
  // The sprite's own key has sub 0, so -1 sorts just beneath it.
  emitRect(ctx, sprite->sortKey(ctx.layers, -1), at, r, color);
}

}  // namespace eng
