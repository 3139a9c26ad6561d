#pragma once
// Leaps at its target along a ballistic arc: from the ground, once every `interval` seconds, at
// 60 degrees and at most `power`. Its velocity is written only on the ground, so a leap keeps
// its arc; a push in mid-air knocks it at once.
#include "game/enemies/Walker.h"

namespace game {

class Hopper : public Leaper {
 public:
  Hopper() : Leaper({.velocityOnGroundOnly = true, .facesRightAtZero = true, .pushedInAirAtOnce = true}) {}

 protected:
  void Hunt(const eng::GameObject& target) override;
};

}  // namespace game
