#pragma once
// The components that load the coin purse and the jewel counts when their objects are created.
// The jewels' orbit and powers build on JewelUnit.
#include "engine/core/Component.h"
#include "game/items/JewelUnitStatus.h"
#include "game/items/TradeSystemStatus.h"

namespace game {

class TradeSystem_Load : public eng::Component {
 public:
  void awake() override { TradeSystem_Status::Load(); }
};

class JewelUnit : public eng::Component {
 public:
  void awake() override { JewelUnit_Status::Load(); }
};

}  // namespace game
