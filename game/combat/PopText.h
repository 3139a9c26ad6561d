#pragma once
// A line of world text that can carry inline sprites "<sprite=N>" from a sprite sheet: the
// floating numbers with their element icons in front.
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextSystem.h"

namespace game {

class PopText : public eng::DrawableComponent {
 public:
  std::string text;
  float size = 0.5f;  // em height, world units
  eng::Color color = eng::Color::white();
  std::string spriteAsset = "icons/elements";  // the sheet <sprite=N> indexes
  int orderInLayer = 0;

  const std::string& sortingLayer() const { return layer_.name(); }
  void setSortingLayer(std::string name) { layer_.set(std::move(name)); }

  void draw(eng::RenderContext& ctx) override;

 private:
  eng::SortingLayerRef layer_;
};

}  // namespace game
