/*
 * Launches a body once, in start(), with the velocity CalculateVelocity() returns for the target;
 * without a projectile or a body it leaves the shot alone.
 */
#include "game/weapons/UseGravityShot.h"

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"

namespace game {

void useGravityShot::start() {
  const Projectile* projectile = body.get();
  eng::Rigidbody* rigidbody = LaunchedBody();
  if (!projectile || !rigidbody) return;
  const float turn = LaunchTurn();
  const eng::Vec2 launch = CommonClass::CalculateVelocity(engine(), gameObject().position(), projectile->target, power,
                                                          static_cast<float>(angle));
  rigidbody->addForce(launch.rotated(turn), eng::ForceMode::Impulse);
}

}  // namespace game
