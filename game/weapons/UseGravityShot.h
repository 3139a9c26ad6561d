#pragma once
// A lobbed shot: in its first frame it is given the launch that carries it under the world's
// gravity from its position to the aim point, leaving `angle` degrees above the horizontal and
// never faster than `power` (straight at `power` when no such arc reaches), turned by the launch
// turn, as an impulse (so the template's mass divides it). Gravity does the rest.
#include "game/weapons/ShotLauncher.h"

namespace game {

class useGravityShot : public ShotLauncher {
 public:
  int power = 25;
  int angle = 60;  // launch elevation, degrees

  void start() override;
};

}  // namespace game
