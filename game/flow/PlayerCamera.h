#pragma once
// The camera follows its target (the player) smoothly, kept inside the stage's camera range.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class PlayerCamera : public eng::Component {
 public:
  eng::ObjectRef target;

  void update() override;
  void fixedUpdate() override;

 private:
  eng::Vec2 followed_;
  eng::Vec2 rangeMin_, rangeMax_;
};

}  // namespace game
