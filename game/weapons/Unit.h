#pragma once
// The weapon unit under the player (named "Unit"). On its first frame it takes the open slot
// count from the store; carrying and laying out the weapons builds on this.
#include "engine/core/Component.h"

namespace game {

class Unit : public eng::Component {
 public:
  void start() override;
};

}  // namespace game
