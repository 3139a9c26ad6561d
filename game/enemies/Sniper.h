#pragma once
// Closes in on its target, jumping from rest once every `interval` seconds while it does, and
// comes to a halt within `shotdistance` (never more than `distance`). Any attack is done by the
// weapons it carries.
#include "game/enemies/Walker.h"

namespace game {

class Sniper : public Leaper {
 public:
  int shotdistance = 0;

  Sniper() : Leaper({.velocityOnGroundOnly = false, .facesRightAtZero = false, .pushedInAirAtOnce = false}) {}

  /// Keeps `shotdistance` within `distance`.
  void awake() override;

 protected:
  void Hunt(const eng::GameObject& target) override;
};

}  // namespace game
