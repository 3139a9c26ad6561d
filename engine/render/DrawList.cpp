/*
 * Quads gather through addQuad() as four vertices each, and an item names a stretch of them with
 * one key and texture. flush() sorts the items while the vertices stay put, copies neighbours that
 * share a texture into batch_ and has drawRun() draw them. It ends by clearing the list for the
 * next frame.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

SDL_Color toSdl(Color c) { return {Color::byte(c.r), Color::byte(c.g), Color::byte(c.b), Color::byte(c.a)}; }

void DrawList::clear() {
  items_.clear();
  vertices_.clear();
}

void DrawList::addQuad(SortKey key, SDL_Texture* texture, const QuadGeometry& quad, SDL_Color color) {
  auto index = static_cast<std::uint32_t>(vertices_.size() / 4);
  for (int i = 0; i < 4; ++i)
    vertices_.push_back({{quad.position[i].x, quad.position[i].y}, color, {quad.uv[i].x, quad.uv[i].y}});
  if (!items_.empty()) {
    Item& last = items_.back();
    bool sameKey = !(last.key < key) && !(key < last.key);
    if (sameKey && last.texture == texture && last.first + last.count == index) {
      ++last.count;
      return;
    }
  }
  items_.push_back({key, texture, index, 1});
}

int DrawList::drawRun(SDL_Renderer* renderer, SDL_Texture* texture) {
  if (batch_.empty()) return 0;
  indices_.clear();
  // Quad 1 owns vertices 4 to 7, so its two triangles are 4, 5, 6 and 4, 6, 7.
  for (int q = 0, n = static_cast<int>(batch_.size() / 4); q < n; ++q) {
    int b = q * 4;
    indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  SDL_RenderGeometry(renderer, texture, batch_.data(), static_cast<int>(batch_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  batch_.clear();
  return 1;
}

int DrawList::flush(SDL_Renderer* renderer) {
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
  int calls = 0;
  SDL_Texture* current = nullptr;
  for (const Item& item : items_) {
    if (item.texture != current) {
      calls += drawRun(renderer, current);
      current = item.texture;
    }
    auto begin = vertices_.begin() + item.first * 4;
    batch_.insert(batch_.end(), begin, begin + item.count * 4);
  }
  // The loop draws a run only when the texture changes, so the last one is still waiting here.
  calls += drawRun(renderer, current);
  clear();
  return calls;
}

}  // namespace eng
