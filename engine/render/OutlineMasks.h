#pragma once
// Outline masks: for a sprite frame, a white image whose alpha covers the pixels within a
// distance of the frame's opaque pixels (solid up to the size, fading over the blur), with
// room around it. Made from the atlas pixels once per frame and settings, kept in atlas pages.
#include <SDL.h>

#include <map>
#include <tuple>

#include "engine/render/Atlas.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

struct OutlineSettings {
  int size = 5, blur = 5, buffer = 2;  // pixels of the sprite's art
  int padding() const { return size + blur + buffer; }
  auto key() const { return std::tie(size, blur, buffer); }
};

class OutlineMasks {
 public:
  explicit OutlineMasks(SDL_Renderer* renderer) : atlas_(renderer, 1024) {}
  struct Mask {
    int page = -1;  // of atlas(); -1 when the mask could not be made
    SDL_Rect texels{};
  };
  const Mask& get(SpriteLibrary& sprites, SpriteId sprite, const OutlineSettings& settings);
  Atlas& atlas() { return atlas_; }
  std::size_t size() const { return masks_.size(); }
  void rebind(SDL_Renderer* renderer) { atlas_.rebind(renderer); }

 private:
  Atlas atlas_;
  std::map<std::tuple<SpriteId, int, int, int>, Mask> masks_;
};

/// The mask image itself: alpha from the distance to the nearest opaque pixel of the frame.
SDL_Surface* makeOutlineMask(const SDL_Surface& page, const SDL_Rect& frame, const OutlineSettings& settings);

}  // namespace eng
