#pragma once
// Drawing a laid-out text block (and its inline sprites) as quads.
#include <vector>

#include "engine/render/SpriteGeometry.h"
#include "engine/render/TextSystem.h"

namespace eng {

struct TextBlockStyle {
  TextAlign align = TextAlign::Left;
  Vec2 pivot{0.5f, 0.5f};     // the point of the block placed at the origin (fractions, y up)
  float unitsPerPixel = 1;    // local units of one layout pixel
  Color color = Color::white();
  const std::vector<SpriteId>* inlineSprites = nullptr;  // the sheet <sprite=N> indexes
  bool tintSprites = false;  // inline sprites take the colour too (a shadow), not only its alpha
};

void emitTextBlock(RenderContext& ctx, SortKey key, const Placement& at, const TextLayout& layout,
                   const TextBlockStyle& style);

/// The width ÷ height of each sprite of a sheet, for laying out inline sprites.
SpriteAspect sheetAspect(SpriteLibrary& sprites, const std::vector<SpriteId>* sheet);

}  // namespace eng
