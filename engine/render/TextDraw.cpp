/*
 * Turns a finished text layout into textured quads. emitTextBlock places the block around its
 * pivot, walks down its lines and emits one quad per run from the text atlas, then the line's
 * inline sprites from the sprite atlas. Layouts are in pixels, and unitsPerPixel converts them to
 * local units with y pointing up. sheetAspect belongs to the earlier layout step and should be
 * given the same sheet as the style, so that the reserved widths fit the sprites drawn.
 */
#include "engine/render/TextDraw.h"

namespace eng {

// The returned function keeps a reference to the library and the bare sheet pointer, so both must
// outlive it. A 32 by 16 frame gives 2; an index outside the sheet gives 1, which reserves a
// square although emitInlineSprite draws nothing there.
SpriteAspect sheetAspect(SpriteLibrary& sprites, const std::vector<SpriteId>* sheet) {
  return [&sprites, sheet](int index) {
    if (sheet == nullptr || index < 0 || index >= static_cast<int>(sheet->size())) return 1.0f;
    const SDL_Rect& r = sprites.frame((*sheet)[index]).rect;
    return r.h > 0 ? float(r.w) / float(r.h) : 1.0f;
  };
}

namespace {

float alignedX(const TextBlockStyle& style, float blockWidth, float lineWidth) {
  switch (style.align) {
    case TextAlign::Center: return (blockWidth - lineWidth) * 0.5f;
    case TextAlign::Right: return blockWidth - lineWidth;
    default: return 0;
  }
}

void emitInlineSprite(RenderContext& ctx, SortKey key, const Placement& at, const InlineSprite& s, Vec2 origin,
                      const TextBlockStyle& style) {
  const auto* sheet = style.inlineSprites;
  if (sheet == nullptr || s.index < 0 || s.index >= static_cast<int>(sheet->size())) return;
  const SpriteFrame& f = ctx.sprites.frame((*sheet)[s.index]);
  const SDL_Surface& page = ctx.sprites.atlas().pixels(f.page);
  float u = style.unitsPerPixel;
  TexturedRect r{ctx.sprites.atlas().texture(f.page), page.w, page.h, f.rect,
                 {origin.x + s.x * u, origin.y - s.height * u, s.width * u, s.height * u}};
  // An untinted sprite is drawn with white but takes the style's alpha, so it fades together with
  // the text.
  emitRect(ctx, key, at, r, style.tintSprites ? style.color : Color{1, 1, 1, style.color.a});
}

}  // namespace

void emitTextBlock(RenderContext& ctx, SortKey key, const Placement& at, const TextLayout& layout,
                   const TextBlockStyle& style) {
  if (ctx.text == nullptr || layout.lines.empty()) return;
  float u = style.unitsPerPixel;
  float blockW = layout.width * u, blockH = layout.height * u;
  // For a block 4 wide and 2 high with pivot (0.5, 0.5), left is -2 and top is 1. Lines then go
  // down from top.
  float left = -style.pivot.x * blockW, top = (1 - style.pivot.y) * blockH;
  Atlas& atlas = ctx.text->atlas();
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    Vec2 origin{left + alignedX(style, blockW, line.width * u), top - i * layout.lineHeight * u};
    for (const TextRun& run : line.runs) {
      const TextSystem::RenderedLine* r = ctx.text->rendered(run.text, layout.pixelSize);
      if (r == nullptr) continue;
      const SDL_Surface& page = atlas.pixels(r->page);
      TexturedRect rect{atlas.texture(r->page), page.w, page.h, r->texels,
                        {origin.x + run.x * u, origin.y - r->texels.h * u, r->texels.w * u, r->texels.h * u}};
      emitRect(ctx, key, at, rect, style.color);
    }
    for (const InlineSprite& s : line.sprites) emitInlineSprite(ctx, key, at, s, origin, style);
  }
}

}  // namespace eng
