#pragma once
// Turns a standing character toward the player: "Stand_R" while the player is to its right or
// straight above or below, "Stand_L" otherwise. The player is the object tagged "Player" when
// the character starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/enemies/Picture.h"

namespace game {

class Look : public eng::Component {
 public:
  void start() override;
  void update() override;

 private:
  eng::ObjectRef target_;
  Picture picture_;
};

}  // namespace game
