/*
 * Chases on every hunting frame and adds a vertical impulse when the timer and either the target's
 * position or the body's rest allow it.
 */
#include "game/enemies/Jumper.h"

#include <cmath>

#include "game/enemies/Function.h"

namespace game {
namespace {

constexpr float kAboveHeight = 3;
constexpr float kAboveReach = 5;

}  // namespace

void Jumper::Hunt(const eng::GameObject& target) {
  intent_ = Function::Chase(gameObject(), target);
  eng::Rigidbody* rigidbody = body();
  if (!LeapReady() || !rigidbody) return;
  const eng::Vec2 toTarget = target.position() - gameObject().position();
  const bool above = toTarget.y > kAboveHeight && std::abs(toTarget.x) < kAboveReach;
  // A target 4 up and 2 aside permits a mid-air jump; at exactly 3 up the body must be at rest.
  if (!above && !Function::IsZero(rigidbody->velocity())) return;
  Leaped();
  rigidbody->addForce({0, static_cast<float>(power)}, eng::ForceMode::Impulse);
}

}  // namespace game
