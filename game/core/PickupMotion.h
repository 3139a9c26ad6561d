#pragma once
// How a dropped weapon or jewel moves: one hop up and to a side chosen by chance on its first
// frame, and never out of the run's movement range.
#include "engine/core/Math.h"

namespace eng {
class Engine;
class Rigidbody;
}  // namespace eng

namespace game {

class PickupMotion {
 public:
  static constexpr eng::Vec2 kHop{2.5f, 5};  // the impulse, its x to the side drawn

  /// One impulse of (±2.5, 5), each side with equal chance.
  static void Hop(eng::Engine& engine, eng::Rigidbody& body);
  /// Puts the body back inside the movement range when it left it (none without a run flow).
  static void KeepInside(eng::Engine& engine, eng::Rigidbody& body);
};

}  // namespace game
