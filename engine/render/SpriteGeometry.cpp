#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

Rect spriteLocalRect(const SpriteFrame& frame) {
  Vec2 size = frame.sizeInUnits();
  return {-frame.pivot.x * size.x, -frame.pivot.y * size.y, size.x, size.y};
}

namespace {

// SDL's software renderer garbles textured triangles much larger than this on screen, so a
// sprite drawn larger (a backdrop, a veil) is cut into pieces of at most this many pixels a side.
// The pieces share the texture and sort key, so they still go out in one draw call.
constexpr float kLargestPiece = 256;

void emitPiece(RenderContext& ctx, SortKey key, const Placement& at, const TexturedRect& r, Color color) {
  const View& v = ctx.view;
  Vec2 lo = r.local.min(), hi = r.local.max();
  Vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  float u0 = float(r.texels.x) / r.textureWidth, u1 = float(r.texels.x + r.texels.w) / r.textureWidth;
  float vTop = float(r.texels.y) / r.textureHeight, vBottom = float(r.texels.y + r.texels.h) / r.textureHeight;
  QuadGeometry q{{}, {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}}};
  // Unrotated quads land on whole pixels, so art pixels keep even sizes.
  bool snap = std::fmod(std::fabs(at.rotation), 360.0f) == 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 world = at.position + Vec2::scale(local[i], at.scale).rotated(at.rotation);
    Vec2 s = v.worldToScreen(world);
    s.y = v.height - s.y;
    if (snap) s = {std::round(s.x), std::round(s.y)};
    q.position[i] = s;
  }
  ctx.list.addQuad(key, r.texture, q, toSdl(color));
  ++ctx.stats.quads;
}

// How many pieces the rect is cut into along x and y.
std::pair<int, int> piecesFor(const RenderContext& ctx, const Placement& at, const TexturedRect& r) {
  const float pixelsPerUnit = ctx.view.pixelsPerUnit;
  const float w = std::fabs(r.local.w * at.scale.x) * pixelsPerUnit, h = std::fabs(r.local.h * at.scale.y) * pixelsPerUnit;
  const auto count = [](float extent, int texels) {
    return std::clamp(static_cast<int>(std::ceil(extent / kLargestPiece)), 1, std::max(texels, 1));
  };
  return {count(w, r.texels.w), count(h, r.texels.h)};
}

}  // namespace

void emitRect(RenderContext& ctx, SortKey key, const Placement& at, const TexturedRect& r, Color color) {
  const auto [columns, rows] = piecesFor(ctx, at, r);
  if (columns == 1 && rows == 1) return emitPiece(ctx, key, at, r, color);
  // Cuts fall on whole texels; texel rows run down from the top, local y runs up.
  for (int j = 0; j < rows; ++j) {
    const int ty0 = r.texels.h * j / rows, ty1 = r.texels.h * (j + 1) / rows;
    for (int i = 0; i < columns; ++i) {
      const int tx0 = r.texels.w * i / columns, tx1 = r.texels.w * (i + 1) / columns;
      TexturedRect piece = r;
      piece.texels = {r.texels.x + tx0, r.texels.y + ty0, tx1 - tx0, ty1 - ty0};
      const float fx0 = float(tx0) / r.texels.w, fx1 = float(tx1) / r.texels.w;
      const float fy0 = float(ty0) / r.texels.h, fy1 = float(ty1) / r.texels.h;
      piece.local = Rect::fromMinMax({r.local.x + r.local.w * fx0, r.local.y + r.local.h * (1 - fy1)},
                                     {r.local.x + r.local.w * fx1, r.local.y + r.local.h * (1 - fy0)});
      emitPiece(ctx, key, at, piece, color);
    }
  }
}

namespace {
TexturedRect spriteRect(RenderContext& ctx, const SpriteFrame& frame) {
  const SDL_Surface& page = ctx.sprites.atlas().pixels(frame.page);
  return {ctx.sprites.atlas().texture(frame.page), page.w, page.h, frame.rect, spriteLocalRect(frame)};
}
}  // namespace

void emitSprite(RenderContext& ctx, SortKey key, SpriteId id, const Placement& at, Color color) {
  emitRect(ctx, key, at, spriteRect(ctx, ctx.sprites.frame(id)), color);
}

void emitSlicedSprite(RenderContext& ctx, SortKey key, SpriteId id, const Placement& at, Vec2 size, Color color) {
  const SpriteFrame& f = ctx.sprites.frame(id);
  TexturedRect base = spriteRect(ctx, f);
  float ppu = f.pixelsPerUnit;
  // Borders in units, shrunk together when the size is smaller than they are.
  float bl = f.border.left / ppu, br = f.border.right / ppu, bb = f.border.bottom / ppu, bt = f.border.top / ppu;
  float fx = bl + br > size.x && bl + br > 0 ? size.x / (bl + br) : 1;
  float fy = bb + bt > size.y && bb + bt > 0 ? size.y / (bb + bt) : 1;
  float xs[4] = {0, bl * fx, size.x - br * fx, size.x};
  float ys[4] = {0, bb * fy, size.y - bt * fy, size.y};
  const SDL_Rect& t = f.rect;
  int txs[4] = {t.x, t.x + f.border.left, t.x + t.w - f.border.right, t.x + t.w};
  // Texel rows run downward: the bottom slice is the last rows of the image.
  int tys[4] = {t.y + t.h, t.y + t.h - f.border.bottom, t.y + f.border.top, t.y};
  Vec2 origin{-f.pivot.x * size.x, -f.pivot.y * size.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      TexturedRect piece = base;
      piece.texels = {txs[col], tys[row + 1], txs[col + 1] - txs[col], tys[row] - tys[row + 1]};
      if (piece.texels.w <= 0 || piece.texels.h <= 0) continue;
      piece.local = {origin.x + xs[col], origin.y + ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      emitRect(ctx, key, at, piece, color);
    }
  }
}

}  // namespace eng
