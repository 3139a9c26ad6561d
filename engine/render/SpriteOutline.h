#pragma once
// A soft coloured outline around the opaque pixels of the object's sprite, drawn just behind
// it. With animated set it follows the sprite as it changes; otherwise it keeps the sprite
// it had when regenerated.
#include "engine/render/Drawable.h"
#include "engine/render/OutlineMasks.h"

namespace eng {

class SpriteRenderer;

class SpriteOutline : public DrawableComponent {
 public:
  int size = 5;      // pixels of solid outline
  int blurSize = 5;  // pixels over which it fades out
  int buffer = 2;    // spare pixels of room around it
  Color color = {1, 1, 1, 0.5f};
  bool animated = true;

  /// Makes the outline for the current sprite (and shows it).
  void regenerate();
  /// Hides the outline until the next regenerate().
  void clear() { shown_ = false; }
  bool shown() const { return shown_; }

  void draw(RenderContext& ctx) override;

 private:
  OutlineSettings settings() const { return {size, blurSize, buffer}; }
  bool shown_ = false;
  SpriteId still_ = SpriteLibrary::kPlaceholder;
};

}  // namespace eng
