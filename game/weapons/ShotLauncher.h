#pragma once
// What the three launch components share: the projectile they launch (`body`, the Projectile on
// their own object unless set), its rigid body, and the turn of the launch, the shooter's
// `fixdir` plus a spread drawn once, uniformly within ±`accuracy` degrees.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/Projectile.h"

namespace game {

class ShotLauncher : public eng::Component {
 public:
  eng::Ref<Projectile> body;
  int accuracy = 2;  // spread, degrees

  void awake() override;

 protected:
  /// The projectile's rigid body; nullptr without a projectile or a body.
  eng::Rigidbody* LaunchedBody() const;
  /// The shooter's turn plus a new spread; 0 without a projectile.
  float LaunchTurn() const;
};

}  // namespace game
