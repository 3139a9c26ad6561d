#pragma once
// What the screen graphics share: sprite names resolved once, and drawing a sprite over a
// screen rectangle.
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/ui/Canvas.h"

namespace eng {

/// A sprite name resolved once against the library (empty: a flat white fill).
class SpriteSlot {
 public:
  void set(std::string name) {
    name_ = std::move(name);
    resolved_ = false;
  }
  const std::string& name() const { return name_; }
  SpriteId get(SpriteLibrary& library);

 private:
  std::string name_;
  SpriteId id_ = SpriteLibrary::kWhite;
  bool resolved_ = true;
};

/// Draws a sprite over a screen rectangle; fill crops it from the left edge.
void drawUISprite(UIDrawContext& ctx, SpriteId id, const Rect& rect, Color color, float fill = 1,
                  bool sliced = false);

}  // namespace eng
