#pragma once
// A straight shot: in its first frame it flies from its position toward the aim point, turned by
// the launch turn, at `power` units a second. With `FollowPower` above 0 it homes in on the aim
// point (which follows the nearest target) each frame, bending its course by a share of
// frame time × `FollowPower`; with `thrust` above 0 its speed factor grows by `thrust` each
// frame (not each second). Both take their first step at launch and one every frame after.
#include "engine/core/Math.h"
#include "game/weapons/ShotLauncher.h"

namespace game {

class StraightShot : public ShotLauncher {
 public:
  int power = 25;
  float FollowPower = 0;
  float thrust = 0;

  void start() override;
  void update() override;

 private:
  void Steer();
  void Home();
  void ApplySpeed() const;

  eng::Vec2 direction_;    // of flight, unit at launch; homing leaves it unnormalised
  float speedFactor_ = 1;  // grown by thrust
  bool launchFrame_ = true;  // its first update comes in the frame it was launched in
};

}  // namespace game
