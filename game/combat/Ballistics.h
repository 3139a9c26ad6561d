#pragma once
// The launch solver for thrown and lobbed shots, under the gravity of the engine's world.
#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace game {

class Ballistics {
 public:
  /// The launch velocity from point1 that lands on point2 when leaving at angle degrees above
  /// the horizontal, never faster than power; a straight shot at full power when no arc at
  /// that angle reaches; zero for a target straight above or below.
  static eng::Vec2 CalculateVelocity(const eng::Engine& engine, eng::Vec2 point1, eng::Vec2 point2, int power,
                                     float angle);
};

}  // namespace game
