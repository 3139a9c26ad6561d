/*
 * Finds the projectile to launch and works out its launch turn for the components built on it.
 */
#include "game/weapons/ShotLauncher.h"

#include "engine/core/Engine.h"

namespace game {

void ShotLauncher::awake() {
  if (!body) body = gameObject().getComponent<Projectile>();
}

eng::Rigidbody* ShotLauncher::LaunchedBody() const {
  const Projectile* projectile = body.get();
  return projectile ? projectile->rigidbody() : nullptr;
}

float ShotLauncher::LaunchTurn() const {
  const Projectile* projectile = body.get();
  if (!projectile) return 0;
  const auto spread = static_cast<float>(accuracy);
  // Each call draws anew, so keep the result if it is needed twice: fixdir 5 with accuracy 2 gives
  // a turn from 3 to 7 degrees.
  return projectile->fixdir + engine().random().range(-spread, spread);
}

}  // namespace game
