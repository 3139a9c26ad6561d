/*
 * Computes the shared movement steps without keeping state: Free takes the current drift and its
 * time as arguments and returns both, so the caller must store the result for the next call.
 */
#include "game/enemies/Function.h"

#include <cfloat>
#include <cmath>

#include "game/combat/CommonClass.h"

namespace game {
namespace {

constexpr float kDrift = 0.2f;
constexpr float kZero = 8 * FLT_MIN;

}  // namespace

Function::Drift Function::Free(eng::Engine& engine, eng::Vec2 selfVector, float t, int divide) {
  t -= engine.time().deltaTime();
  if (t >= 0) return {selfVector, t};
  eng::Random& random = engine.random();
  eng::Vec2 drift;
  drift.x = random.range(-kDrift, kDrift);
  drift.y = random.range(-kDrift, kDrift);
  // The overshoot of the old time is dropped; with divide 2 the new drift lasts 0.5 to 2 seconds.
  return {drift, random.range(1.0f, 4.0f) / static_cast<float>(divide)};
}

eng::Vec2 Function::Chase(const eng::GameObject& self, const eng::GameObject& target) {
  return CommonClass::Direction(self.position(), target.position());
}

void Function::Jump(eng::Rigidbody& body, int power) {
  // A body already moving, even sideways, gets no impulse.
  if (IsZero(body.velocity())) body.addForce({0, static_cast<float>(power)}, eng::ForceMode::Impulse);
}

bool Function::IsZero(float speed) { return std::abs(speed) < kZero; }

bool Function::IsZero(eng::Vec2 velocity) { return std::hypot(velocity.x, velocity.y) < kZero; }

}  // namespace game
