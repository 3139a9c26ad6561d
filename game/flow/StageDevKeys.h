#pragma once
// A development shortcut while stages have no exit signs yet: N loads the next stage as a sign
// would (past the last one, back to the hub).
#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace game {

class StageDevKeys : public eng::Component {
 public:
  void awake() override { next_ = eng::keyFromName("N"); }
  void update() override;

 private:
  eng::Key next_ = 0;
};

}  // namespace game
