#pragma once
// A screen text label: a size in reference pixels, a colour, an alignment inside its
// rectangle, and inline sprites "<sprite=N>" taken from the sprite sheet named by spriteAsset.
// A shadow colour with some alpha draws the text (its inline sprites as silhouettes) once more
// beneath it, shadowOffset reference pixels down and right, so labels over the world stay
// readable on a light sky or a cloud.
#include <string>

#include "engine/render/TextSystem.h"
#include "engine/render/ui/Canvas.h"

namespace eng {

class UIText : public UIGraphic {
 public:
  std::string text;
  float size = 32;  // em height, reference pixels
  Color color = Color::white();
  TextAlign alignment = TextAlign::Left;
  bool wrap = false;        // wrap at the rectangle's width
  std::string spriteAsset;  // sheet of the inline sprites
  Color shadowColor{0, 0, 0, 0};
  float shadowOffset = 2;  // reference pixels

  void drawUI(UIDrawContext& ctx) override;
};

}  // namespace eng
