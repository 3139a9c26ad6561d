#pragma once
// Loads the coin purse when its object is created.
#include "engine/core/Component.h"

namespace game {

class TradeSystem_Load : public eng::Component {
 public:
  void awake() override;
};

}  // namespace game
