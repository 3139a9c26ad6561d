#pragma once
// A flat colour panel, for full-screen fades.

#include "engine/render/ui/UIGraphics.h"

namespace eng {

/// A flat colour over its rectangle (the whole screen unless a UIRect says otherwise).
class UIPanel : public UIGraphic {
 public:
  Color color = Color::black();
  void drawUI(UIDrawContext& ctx) override;
};

}  // namespace eng
