/*
 * Draws images, panels and sliders through one shared routine, drawUISprite, which either crops a
 * sprite or nine-slices it over a screen rectangle. Sprite names go through a slot that looks them
 * up on the first draw after a change. A slider layers such draws: the track, the cropped fill,
 * then the optional handle.
 */
#include "engine/render/ui/UIGraphics.h"

#include <algorithm>

#include "engine/render/SpriteGeometry.h"
#include "engine/render/ui/UIImage.h"
#include "engine/render/ui/UIPanel.h"
#include "engine/render/ui/UISlider.h"

namespace eng {

SpriteId SpriteSlot::get(SpriteLibrary& library) {
  if (!resolved_) {
    id_ = name_.empty() ? SpriteLibrary::kWhite : library.find(name_);
    resolved_ = true;
  }
  return id_;
}

void drawUISprite(UIDrawContext& ctx, SpriteId id, const Rect& rect, Color color, float fill, bool sliced) {
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (fill <= 0 || color.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
  RenderContext& rc = ctx.render;
  const SpriteFrame& f = rc.sprites.frame(id);
  if (sliced && !f.border.empty()) {
    // Borders keep their art size times the canvas scale.
    float unit = ctx.scale * f.pixelsPerUnit;
    Placement at{{rect.x + f.pivot.x * rect.w * fill, rect.y + f.pivot.y * rect.h}, 0, {unit, unit}};
    // The size is given in units that the placement scales back to pixels: a canvas scale of 2 and
    // 16 pixels per unit make unit 32, so a rectangle 320 pixels wide is passed as 10.
    emitSlicedSprite(rc, {}, id, at, {rect.w * fill / unit, rect.h / unit}, color);
    return;
  }
  const SDL_Surface& page = rc.sprites.atlas().pixels(f.page);
  SDL_Rect texels = f.rect;
  // Texels and drawn width shrink by the same fraction, so the art is cut and not squeezed: 16
  // texels at fill 0.5 leave 8. A tiny fill still keeps one texel column.
  texels.w = std::max(1, static_cast<int>(std::lround(texels.w * fill)));
  TexturedRect r{rc.sprites.atlas().texture(f.page), page.w, page.h, texels, {0, 0, rect.w * fill, rect.h}};
  emitRect(rc, {}, {rect.min(), 0, {1, 1}}, r, color);
}

void UIImage::drawUI(UIDrawContext& ctx) {
  drawUISprite(ctx, sprite_.get(ctx.render.sprites), ctx.rect, color, fillAmount, sliced);
}

void UIPanel::drawUI(UIDrawContext& ctx) { drawUISprite(ctx, SpriteLibrary::kWhite, ctx.rect, color); }

float UISlider::normalizedValue() const {
  // An empty or reversed range would divide by zero or flip the scale, so it shows as either full
  // or empty.
  if (maxValue <= minValue) return value >= maxValue ? 1.0f : 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void UISlider::drawUI(UIDrawContext& ctx) {
  SpriteLibrary& lib = ctx.render.sprites;
  float t = normalizedValue();
  drawUISprite(ctx, track_.get(lib), ctx.rect, trackColor);
  drawUISprite(ctx, fill_.get(lib), ctx.rect, fillColor, t);
  if (!showHandle) return;
  float side = ctx.rect.h;
  // The handle is a square centred on the end of the fill, so at 0 and 1 half of it sticks out
  // past the track.
  Rect handle{ctx.rect.x + ctx.rect.w * t - side * 0.5f, ctx.rect.y, side, side};
  drawUISprite(ctx, SpriteLibrary::kWhite, handle, handleColor);
}

}  // namespace eng
