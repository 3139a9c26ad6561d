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
  rigidbody->setVelocity(direction_ * static_cast<float>(power));
  if (FollowPower > 0) startSequence(Homing());
  if (thrust > 0) startSequence(Accelerating());
}

eng::Sequence StraightShot::Homing() {
  while (true) {
    const Projectile* projectile = body.get();
    const eng::Rigidbody* rigidbody = LaunchedBody();
    if (!projectile || !rigidbody) co_return;
    const eng::Vec2 velocity = rigidbody->velocity();
    const eng::Vec2 course = velocity.length() > kStill ? velocity / velocity.length() : eng::Vec2{};
    const eng::Vec2 aim = CommonClass::Direction(gameObject().position(), projectile->target);
    const float share = std::clamp(engine().time().deltaTime() * FollowPower, 0.0f, 1.0f);
    direction_ = course + (aim - course) * share;
    ApplySpeed();
    co_await eng::nextFrame();
  }
}

eng::Sequence StraightShot::Accelerating() {
  while (true) {
    speedFactor_ += thrust;
    ApplySpeed();
    co_await eng::nextFrame();
  }
}

void StraightShot::ApplySpeed() const {
  if (eng::Rigidbody* rigidbody = LaunchedBody())
    rigidbody->setVelocity(direction_ * static_cast<float>(power) * speedFactor_);
}

}  // namespace game
