/*
 * Eases an angle by blending half-angle vectors, with atan2 making normalisation needless.
 */
#include "game/weapons/Turning.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kEasePerSecond = 5;  // share of the way turned per second

}  // namespace

float EaseAngle(float from, float to, float fraction) {
  // remainder brings the difference into -180 to 180: from 350 to 10 it is 20, not -340, so half
  // is 10 degrees.
  const float half = std::remainder(to - from, 360.0f) * 0.5f * eng::kDegToRad;
  const float turn = 2 * std::atan2(fraction * std::sin(half), 1 - fraction + fraction * std::cos(half));
  return from + turn * eng::kRadToDeg;
}

void EaseToward(eng::GameObject& object, float heading, float seconds) {
  const float fraction = std::clamp(kEasePerSecond * seconds, 0.0f, 1.0f);
  object.setRotation(EaseAngle(object.rotation(), heading, fraction));
}

}  // namespace game
