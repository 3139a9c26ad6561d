#pragma once
// Pins its object to the main camera's position, each frame.
#include "engine/core/Engine.h"

namespace game {

class FollowingtoCamera : public eng::Component {
 public:
  void start() override;
  void update() override;

 private:
  eng::ObjectRef cam;
};

}  // namespace game
