#pragma once
// The movement primitives every enemy kind shares: a slow random drift, the direction to a
// target, and a jump from rest.
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class Function {
 public:
  struct Drift {
    eng::Vec2 intent;
    float timeLeft;
  };
  /// Counts the drift's time down by the frame time; once it runs out, a new drift of up to 0.2
  /// per axis, held for 1 to 4 seconds divided by divide. Otherwise the drift stays selfVector.
  static Drift Free(eng::Engine& engine, eng::Vec2 selfVector, float t, int divide);
  /// The unit vector from the first object to the second (zero when they coincide).
  static eng::Vec2 Chase(const eng::GameObject& self, const eng::GameObject& target);
  /// An upward impulse of power, only for a body at rest.
  static void Jump(eng::Rigidbody& body, int power);

  /// Whether a speed counts as zero: below 8 times the smallest normal float, so in practice
  /// exactly zero, as for a body resting on the ground or at the top of a jump.
  static bool IsZero(float speed);
  static bool IsZero(eng::Vec2 velocity);
};

}  // namespace game
