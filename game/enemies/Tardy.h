#pragma once
// Walks at its target and never jumps.
#include "game/enemies/Walker.h"

namespace game {

class Tardy : public Walker {
 public:
  Tardy() : Walker({.velocityOnGroundOnly = false, .facesRightAtZero = true, .pushedInAirAtOnce = false}) {}

 protected:
  void Hunt(const eng::GameObject& target) override;
};

}  // namespace game
