#pragma once
// The jewel unit: loads the jewel counts when it is created. The jewels' orbit and powers build
// on it.
#include "engine/core/Component.h"

namespace game {

class JewelUnit : public eng::Component {
 public:
  void awake() override;
};

}  // namespace game
