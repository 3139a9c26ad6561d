/*
 * Draws a text component by laying its text out at the view's pixel density and passing the result
 * to emitTextBlock.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Engine.h"
#include "engine/render/TextDraw.h"

namespace eng {

Vec2 TextMesh::preferredSize() const {
  TextSystem* t = gameObject().engine().get<TextSystem>();
  return t ? t->preferredSize(text, size, wrapWidth) : Vec2{};
}

void TextMesh::draw(RenderContext& ctx) {
  if (ctx.text == nullptr || text.empty() || size <= 0 || color.a <= 0) return;
  float ppu = ctx.view.pixelsPerUnit;
  int pixels = static_cast<int>(std::lround(size * ppu));
  const TextLayout& layout = ctx.text->layout(text, pixels, wrapWidth * ppu);
  TextBlockStyle style;
  style.align = alignment;
  style.pivot = {alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Right ? 1.0f : 0.5f, 0.5f};
  // Dividing by the rounded pixel count cancels the rounding: size 0.5 at 45 pixels per unit is
  // 22.5, laid out at 23, and 0.5 / 23 scales it back.
  style.unitsPerPixel = pixels > 0 ? size / pixels : 0;
  style.color = color;
  emitTextBlock(ctx, {layer_.index(ctx.layers), orderInLayer, 0}, Placement::of(gameObject()), layout, style);
}

}  // namespace eng
