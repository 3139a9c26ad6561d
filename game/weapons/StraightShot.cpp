/*
 * Sets a launched body's velocity from a direction, a power and a growing factor. start() gives
 * the first velocity and takes the first Steer() step, and update() repeats that step once a
 * frame. Homing changes direction_, thrust changes speedFactor_, and ApplySpeed() combines the
 * two.
 */
#include "game/weapons/StraightShot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"

namespace game {
namespace {

constexpr float kStill = 1e-5f;  // speeds at or below this have no direction

}  // namespace

void StraightShot::start() {
  const Projectile* projectile = body.get();
  eng::Rigidbody* rigidbody = LaunchedBody();
  if (!projectile || !rigidbody) return;
  const eng::Vec2 aim = CommonClass::Direction(gameObject().position(), projectile->target);
  direction_ = aim.rotated(LaunchTurn());
  // Must come before Steer(), because Home() reads its current course back from the body's
  // velocity.
  rigidbody->setVelocity(direction_ * static_cast<float>(power));
  Steer();
}

void StraightShot::update() {
  // The launch took this frame's step already.
  if (launchFrame_) {
    launchFrame_ = false;
    return;
  }
  Steer();
}

void StraightShot::Steer() {
  if (FollowPower > 0) Home();
  if (thrust > 0) {
    speedFactor_ += thrust;
    ApplySpeed();
  }
}

void StraightShot::Home() {
  const Projectile* projectile = body.get();
  const eng::Rigidbody* rigidbody = LaunchedBody();
  if (!projectile || !rigidbody) return;
  const eng::Vec2 velocity = rigidbody->velocity();
  const eng::Vec2 course = velocity.length() > kStill ? velocity / velocity.length() : eng::Vec2{};
  const eng::Vec2 aim = CommonClass::Direction(gameObject().position(), projectile->target);
  const float share = std::clamp(engine().time().deltaTime() * FollowPower, 0.0f, 1.0f);
  // With course (1, 0), aim (0, 1) and share 0.5 this gives (0.5, 0.5), about 0.71 long, so the
  // shot slows while it turns.
  direction_ = course + (aim - course) * share;
  ApplySpeed();
}

void StraightShot::ApplySpeed() const {
  if (eng::Rigidbody* rigidbody = LaunchedBody())
    rigidbody->setVelocity(direction_ * static_cast<float>(power) * speedFactor_);
}

}  // namespace game
