/*
 * Solves for the speed that carries a shot through the target at a given launch angle, then caps
 * it at the shot's power.
 */
#include "game/combat/Ballistics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/Targeting.h"

namespace game {
namespace {

constexpr float kPi = 3.1415927f;
constexpr eng::Vec2 kFallbackGravity{0, -9.81f};

eng::Vec2 gravityOf(const eng::Engine& engine) {
  const eng::PhysicsWorld* world = engine.get<eng::PhysicsWorld>();
  return world ? world->gravity() : kFallbackGravity;
}

}  // namespace

eng::Vec2 Ballistics::CalculateVelocity(const eng::Engine& engine, eng::Vec2 point1, eng::Vec2 point2, int power,
                                        float angle) {
  const float theta = angle * kPi / 180.0f;
  const float dx = point1.x - point2.x;
  const float rise = std::fabs(dx) * std::tan(theta);
  const float cosine = std::cos(theta);
  // Gravity's negative y cancels the -2, so the root is real only while the target lies below the
  // launch line. At 45 degrees, 10 units away on the level under -9.81, it gives sqrt(98.1), about
  // 9.9.
  float speed = std::sqrt(dx * dx * gravityOf(engine).y / (cosine * cosine * -2.0f * (point1.y - point2.y + rise)));
  // No arc at this angle reaches a target above the line it leaves on: shoot straight.
  if (std::isnan(speed)) return Targeting::Direction(point1, point2) * static_cast<float>(power);
  // A capped shot keeps its angle and so passes below the target.
  speed = std::min(speed, static_cast<float>(power));
  return Targeting::Direction({}, {point2.x - point1.x, rise}) * speed;
}

}  // namespace game
