/*
 * Aims the walking intent at the target on every hunting frame, then adds a ballistic leap when
 * the timer has run out and the body has no vertical speed.
 */
#include "game/enemies/Hopper.h"

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"
#include "game/enemies/Function.h"

namespace game {
namespace {

constexpr float kLeapAngle = 60;

}  // namespace

void Hopper::Hunt(const eng::GameObject& target) {
  intent_ = Function::Chase(gameObject(), target);
  eng::Rigidbody* rigidbody = body();
  if (!LeapReady() || !rigidbody || !Function::IsZero(rigidbody->velocity().y)) return;
  const eng::Vec2 leap =
      CommonClass::CalculateVelocity(engine(), gameObject().position(), target.position(), power, kLeapAngle);
  rigidbody->addForce(leap * waterFactor(), eng::ForceMode::Impulse);
  // A failed check above leaves the timer expired, so the leap can come as soon as the vertical
  // speed is zero again.
  Leaped();
}

}  // namespace game
