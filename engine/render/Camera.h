#pragma once
// An orthographic camera: it looks at its object's position and shows halfHeight world units
// above and below it; the width follows the screen's aspect.
#include "engine/core/Component.h"

namespace eng {

class Camera : public Component {
 public:
  float halfHeight = 9;
  Color background = Color::rgb8(32, 40, 56);

  void onEnable() override;
  void onDisable() override;

 private:
  bool registered_ = false;
};

}  // namespace eng
