#pragma once
// A screen image: a sprite (or a flat fill) tinted, optionally filled in part or nine-sliced.
#include <string>

#include "engine/render/ui/UIGraphics.h"

namespace eng {

class UIImage : public UIGraphic {
 public:
  Color color = Color::white();
  float fillAmount = 1;  // drawn from the left edge over this fraction of the width
  bool sliced = false;   // nine-slice with the sprite's border

  void setSprite(std::string name) { sprite_.set(std::move(name)); }
  const std::string& sprite() const { return sprite_.name(); }
  void drawUI(UIDrawContext& ctx) override;

 private:
  SpriteSlot sprite_;
};

}  // namespace eng
