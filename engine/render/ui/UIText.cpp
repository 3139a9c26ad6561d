/*
 * Draws a screen label by laying its text out at the scaled pixel size and emitting that layout
 * once, or twice with a shadow. Both passes share the layout and most of the style, and the shadow
 * goes first so that the label covers it.
 */
#include "engine/render/ui/UIText.h"

#include "engine/render/TextDraw.h"

namespace eng {

void UIText::drawUI(UIDrawContext& ctx) {
  RenderContext& rc = ctx.render;
  if (rc.text == nullptr || text.empty() || size <= 0 || color.a <= 0) return;
  int pixels = static_cast<int>(std::lround(size * ctx.scale));
  const std::vector<SpriteId>* sheet = spriteAsset.empty() ? nullptr : rc.sprites.sheet(spriteAsset);
  SpriteAspect aspect = text.find("<sprite=") != std::string::npos ? sheetAspect(rc.sprites, sheet) : nullptr;
  const TextLayout& layout = rc.text->layout(text, pixels, wrap ? ctx.rect.w : 0, aspect, spriteAsset);
  TextBlockStyle style;
  style.align = alignment;
  // One fraction serves as both the block's pivot and its position across the rectangle, so the
  // matching edges or centres line up.
  float px = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Right ? 1.0f : 0.5f;
  style.pivot = {px, 0.5f};
  style.color = color;
  style.inlineSprites = sheet;
  Placement at{{ctx.rect.x + ctx.rect.w * px, ctx.rect.y + ctx.rect.h * 0.5f}, 0, {1, 1}};
  if (shadowColor.a > 0) {
    TextBlockStyle shade = style;
    // Multiplying the alphas makes the shadow fade along with the label.
    shade.color = {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * color.a};
    shade.tintSprites = true;
    Placement below = at;
    below.position += Vec2{1, -1} * (shadowOffset * ctx.scale);
    emitTextBlock(rc, {}, below, layout, shade);
  }
  emitTextBlock(rc, {}, at, layout, style);
}

}  // namespace eng
