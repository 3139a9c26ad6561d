#include "game/combat/PopText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextDraw.h"

namespace game {

void PopText::draw(eng::RenderContext& ctx) {
  if (ctx.text == nullptr || text.empty() || size <= 0 || color.a <= 0) return;
  const int pixels = static_cast<int>(std::lround(size * ctx.view.pixelsPerUnit));
  const std::vector<eng::SpriteId>* sheet = ctx.sprites.sheet(spriteAsset);
  eng::SpriteAspect aspect =
      text.find("<sprite=") != std::string::npos ? eng::sheetAspect(ctx.sprites, sheet) : nullptr;
  const eng::TextLayout& layout = ctx.text->layout(text, pixels, 0, aspect, spriteAsset);
  eng::TextBlockStyle style;
  style.align = eng::TextAlign::Center;
  style.unitsPerPixel = pixels > 0 ? size / static_cast<float>(pixels) : 0;
  style.color = color;
  style.inlineSprites = sheet;
  eng::emitTextBlock(ctx, {layer_.index(ctx.layers), orderInLayer, 0}, eng::Placement::of(gameObject()), layout,
                     style);
}

}  // namespace game
