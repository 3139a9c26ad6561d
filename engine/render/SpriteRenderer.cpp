/*
 * Turns a sprite name or id plus the object's transform into emitted quads. Names are looked up in
 * the engine's SpriteLibrary and the id is cached, so drawing repeats no lookup. bounds() and
 * draw() share that id and drawScale(), which keeps flips the same in both.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteGeometry.h"

namespace eng {

SpriteLibrary* SpriteRenderer::library() const { return gameObject().engine().get<SpriteLibrary>(); }

void SpriteRenderer::setSprite(std::string_view name) {
  spriteName_ = std::string(name);
  hasSprite_ = !spriteName_.empty();
  // Must be cleared before sprite() runs, or the previous name's id would be returned.
  resolved_ = false;
  if (hasSprite_ && library() != nullptr) sprite();
}

void SpriteRenderer::setSprite(SpriteId id) {
  sprite_ = id;
  hasSprite_ = true;
  resolved_ = true;
  SpriteLibrary* lib = library();
  spriteName_ = lib ? lib->frame(id).name : std::string();
}

SpriteId SpriteRenderer::sprite() {
  if (!resolved_) {
    SpriteLibrary* lib = library();
    // Leaves resolved_ false, so a later call tries again once a library exists.
    if (lib == nullptr) return SpriteLibrary::kPlaceholder;
    sprite_ = lib->find(spriteName_);
    resolved_ = true;
  }
  return sprite_;
}

Vec2 SpriteRenderer::drawScale() const {
  Vec2 s = gameObject().lossyScale();
  return {flipX ? -s.x : s.x, flipY ? -s.y : s.y};
}

Rect SpriteRenderer::bounds() {
  Vec2 p = gameObject().position();
  SpriteLibrary* lib = library();
  if (!hasSprite_ || lib == nullptr) return {p.x, p.y, 0, 0};
  const SpriteFrame& f = lib->frame(sprite());
  // In sliced mode the pivot is a fraction of size: 4x2 with a centred pivot gives (-2, -1, 4, 2).
  Rect local = drawMode == SpriteDrawMode::Sliced
                   ? Rect{-f.pivot.x * size.x, -f.pivot.y * size.y, size.x, size.y}
                   : spriteLocalRect(f);
  Vec2 scale = drawScale();
  float rotation = gameObject().rotation();
  // Rotation or a negative scale can make any corner the lowest or highest, so all four are
  // transformed and compared.
  Vec2 corners[4] = {local.min(), {local.x + local.w, local.y}, local.max(), {local.x, local.y + local.h}};
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 c : corners) {
    Vec2 w = p + Vec2::scale(c, scale).rotated(rotation);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return Rect::fromMinMax(lo, hi);
}

bool SpriteRenderer::outsideView(const Rect& view, Vec2 position, Vec2 scale) {
  // A circle around the pivot that holds every corner, however the sprite turns.
  const SpriteFrame& f = library()->frame(sprite());
  Vec2 extent = drawMode == SpriteDrawMode::Sliced ? size : f.sizeInUnits();
  // A pivot inside the rectangle is never farther from a corner than the diagonal: 3x4 at scale
  // (2, -1) reaches 5 * 2 = 10.
  float reach = extent.length() * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return position.x + reach < view.x || position.x - reach > view.x + view.w || position.y + reach < view.y ||
         position.y - reach > view.y + view.h;
}

void SpriteRenderer::draw(RenderContext& ctx) {
  if (!hasSprite_ || color.a <= 0) return;
  Placement at{gameObject().position(), gameObject().rotation(), drawScale()};
  // Culled sprites return before the key is made and are not counted in spritesDrawn.
  if (outsideView(ctx.view.worldRect(), at.position, at.scale)) return;
  SortKey key = sortKey(ctx.layers);
  if (drawMode == SpriteDrawMode::Sliced) emitSlicedSprite(ctx, key, sprite(), at, size, color);
  else emitSprite(ctx, key, sprite(), at, color);
  ++ctx.stats.spritesDrawn;
}

}  // namespace eng
