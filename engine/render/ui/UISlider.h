#pragma once
// A slider drawn as a track with a fill (and optionally a handle) from min to max.
#include <string>

#include "engine/render/ui/UIGraphics.h"

namespace eng {

class UISlider : public UIGraphic {
 public:
  float minValue = 0, maxValue = 1, value = 0;
  Color trackColor = Color::rgb8(40, 40, 48);
  Color fillColor = Color::rgb8(220, 60, 60);
  Color handleColor = Color::white();
  bool showHandle = false;

  /// Where the value lies between min and max, clamped to 0..1.
  float normalizedValue() const;
  void setFillSprite(std::string name) { fill_.set(std::move(name)); }
  void setTrackSprite(std::string name) { track_.set(std::move(name)); }
  void drawUI(UIDrawContext& ctx) override;

 private:
  SpriteSlot fill_, track_;
};

}  // namespace eng
