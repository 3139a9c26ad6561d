/*
 * Draws one centred line of text twice from a single layout, first as a shadow and then in its own
 * colour. The layout is made in whole pixels and scaled back to world units, and inline sprites
 * come from the sheet named by the component.
 */
#include "game/combat/PopText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextDraw.h"

namespace game {
namespace {

constexpr float kShadowOffset = 1.0f / 16.0f;
constexpr eng::Color kShadowColor{20.0f / 255.0f, 16.0f / 255.0f, 28.0f / 255.0f, 0.85f};

}  // namespace

void PopText::draw(eng::RenderContext& ctx) {
  if (ctx.text == nullptr || text.empty() || size <= 0 || color.a <= 0) return;
  const int pixels = static_cast<int>(std::lround(size * ctx.view.pixelsPerUnit));
  const std::vector<eng::SpriteId>* sheet = ctx.sprites.sheet(spriteAsset);
  // Without a sprite tag in the text the layout needs no aspect lookup.
  eng::SpriteAspect aspect =
      text.find("<sprite=") != std::string::npos ? eng::sheetAspect(ctx.sprites, sheet) : nullptr;
  const eng::TextLayout& layout = ctx.text->layout(text, pixels, 0, aspect, spriteAsset);
  eng::TextBlockStyle style;
  style.align = eng::TextAlign::Center;
  // Undoes the rounding to whole pixels: size 0.5 at 64 pixels per unit gives 32 pixels of 1/64
  // unit each.
  style.unitsPerPixel = pixels > 0 ? size / static_cast<float>(pixels) : 0;
  style.inlineSprites = sheet;
  const int layer = layer_.index(ctx.layers);
  eng::Placement placement = eng::Placement::of(gameObject());
  // A dark drop shadow one art pixel down and right keeps the number readable on any backdrop.
  eng::Placement shadow = placement;
  shadow.position += eng::Vec2{1, -1} * kShadowOffset;
  // The shadow fades along with the text: at alpha 0.5 it has 0.425.
  style.color = {kShadowColor.r, kShadowColor.g, kShadowColor.b, kShadowColor.a * color.a};
  eng::emitTextBlock(ctx, {layer, orderInLayer, -1}, shadow, layout, style);
  style.color = color;
  eng::emitTextBlock(ctx, {layer, orderInLayer, 0}, placement, layout, style);
}

}  // namespace game
