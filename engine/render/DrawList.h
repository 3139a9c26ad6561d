#pragma once
// The frame's quads, gathered from every drawable, sorted by sorting layer and order
// (stably: equal keys keep the order they were added in) and drawn with one
// SDL_RenderGeometry call per run of quads that share a texture.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct SortKey {
  int layer = 0;  // index in the sorting layer list
  int order = 0;  // order in layer
  int sub = 0;    // within one order: an outline (-1) goes behind its sprite (0)
  constexpr bool operator<(const SortKey& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    return sub < o.sub;
  }
};

/// Four corners in screen pixels with y downward, and their texture coordinates.
struct QuadGeometry {
  Vec2 position[4];
  Vec2 uv[4];
};

SDL_Color toSdl(Color c);

class DrawList {
 public:
  void clear();
  void addQuad(SortKey key, SDL_Texture* texture, const QuadGeometry& quad, SDL_Color color);
  /// Sorts and draws everything; answers the number of draw calls issued.
  int flush(SDL_Renderer* renderer);
  std::size_t quadCount() const { return vertices_.size() / 4; }

 private:
  struct Item {
    SortKey key;
    SDL_Texture* texture;
    std::uint32_t first;  // first quad
    std::uint32_t count;
  };
  int drawRun(SDL_Renderer* renderer, SDL_Texture* texture);

  std::vector<Item> items_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Vertex> batch_;
  std::vector<int> indices_;
};

}  // namespace eng
