#pragma once
// A screen button: a tap or a left click inside its rectangle calls onClick, and the
// operation named onClickCall (defined with Component::defineCall) on the target object's
// components (its own object when no target is set).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class UIButton : public Component {
 public:
  std::function<void()> onClick;
  std::string onClickCall;
  ObjectRef onClickTarget;
  bool interactable = true;

  void update() override;
  /// Runs the bound reactions as a press would.
  void click();
  /// Whether a screen point (pixels, y up) lies on the button.
  bool contains(Vec2 screenPoint) const;
};

}  // namespace eng
