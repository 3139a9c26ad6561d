/*
 * get() answers from masks_ when it can. Otherwise makeOutlineMask() reads the sprite's pixels
 * from its atlas page and builds a temporary surface, which is copied into this class's own atlas
 * and freed. A mask that could not be made is stored too, with page -1, so it is not tried again.
 */
#include "engine/render/OutlineMasks.h"

#include <cmath>
#include <vector>

namespace eng {

namespace {

std::uint8_t alphaAt(const SDL_Surface& s, int x, int y) {
  return static_cast<const std::uint8_t*>(s.pixels)[y * s.pitch + x * 4 + 3];  // RGBA32: alpha is byte 3
}

float outlineAlpha(float distance, const OutlineSettings& o) {
  // With size 5 and blur 5, distance 5 gives 1, 6 gives 5/6 and 10 gives 1/6. Dividing by blur + 1
  // keeps the last blurred pixel visible.
  if (distance <= o.size) return 1;
  if (distance > o.size + o.blur) return 0;
  return 1 - (distance - o.size) / (o.blur + 1);
}

}  // namespace

SDL_Surface* makeOutlineMask(const SDL_Surface& page, const SDL_Rect& frame, const OutlineSettings& o) {
  int pad = o.padding(), w = frame.w + 2 * pad, h = frame.h + 2 * pad;
  std::vector<bool> opaque(static_cast<std::size_t>(w) * h, false);
  for (int y = 0; y < frame.h; ++y)
    for (int x = 0; x < frame.w; ++x)
      opaque[(y + pad) * w + x + pad] = alphaAt(page, frame.x + x, frame.y + y) >= 128;
  SDL_Surface* mask = makeRgbaSurface(w, h);
  if (mask == nullptr) return nullptr;
  int reach = o.size + o.blur;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint8_t*>(mask->pixels) + y * mask->pitch;
    for (int x = 0; x < w; ++x) {
      // The nearest opaque pixel within reach.
      int best = reach * reach + 1;
      // With a reach of 10, best starts at 101, so the corners of this square window, being
      // farther than 10 pixels, never count.
      for (int dy = -reach; dy <= reach; ++dy) {
        int sy = y + dy;
        if (sy < 0 || sy >= h) continue;
        for (int dx = -reach; dx <= reach; ++dx) {
          int sx = x + dx, d2 = dx * dx + dy * dy;
          if (sx >= 0 && sx < w && d2 < best && opaque[sy * w + sx]) best = d2;
        }
      }
      float a = best > reach * reach ? 0 : outlineAlpha(std::sqrt(float(best)), o);
      row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
      row[x * 4 + 3] = static_cast<std::uint8_t>(a * 255 + 0.5f);
    }
  }
  return mask;
}

const OutlineMasks::Mask& OutlineMasks::get(SpriteLibrary& sprites, SpriteId sprite, const OutlineSettings& o) {
  auto key = std::make_tuple(sprite, o.size, o.blur, o.buffer);
  auto it = masks_.find(key);
  if (it != masks_.end()) return it->second;
  const SpriteFrame& f = sprites.frame(sprite);
  Mask mask;
  if (SDL_Surface* image = makeOutlineMask(sprites.atlas().pixels(f.page), f.rect, o)) {
    if (auto slot = atlas_.add(*image)) mask = {slot->page, slot->rect};
    SDL_FreeSurface(image);
  }
  // Elements of a std::map stay in place, so the returned reference survives later insertions.
  return masks_.emplace(key, mask).first->second;
}

}  // namespace eng
