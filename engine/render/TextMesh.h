#pragma once
// Text in the world at its object: an em size in world units, a colour, an alignment about
// the object's position, and an optional wrap width.
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/TextSystem.h"

namespace eng {

class TextMesh : public DrawableComponent {
 public:
  std::string text;
  float size = 0.5f;      // em height, world units
  float wrapWidth = 0;    // world units; 0 never wraps
  Color color = Color::white();
  TextAlign alignment = TextAlign::Center;
  int orderInLayer = 0;

  const std::string& sortingLayer() const { return layer_.name(); }
  void setSortingLayer(std::string name) { layer_.set(std::move(name)); }
  /// The size the text wants, in world units (zero when no font is available).
  Vec2 preferredSize() const;

  void draw(RenderContext& ctx) override;

 private:
  SortingLayerRef layer_;
};

}  // namespace eng
