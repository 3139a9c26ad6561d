#pragma once
// Runs at its target and jumps straight up with `power`, once every `interval` seconds: from
// rest, or at once, even in mid-air, when the target stands more than 3 units higher and less
// than 5 units to the side.
#include "game/enemies/Walker.h"

namespace game {

class Jumper : public Leaper {
 public:
  Jumper() : Leaper({.velocityOnGroundOnly = false, .facesRightAtZero = false, .pushedInAirAtOnce = false}) {}

 protected:
  void Hunt(const eng::GameObject& target) override;
};

}  // namespace game
