#pragma once
// How a weapon turns toward a heading: a normalised interpolation of two rotations about z, the
// shorter way round, quick at first and slow near the end.
#include "engine/core/GameObject.h"

namespace game {

/// The angle `fraction` of the way from `from` to `to`, in degrees.
float EaseAngle(float from, float to, float fraction);

/// Turns the object toward the heading in degrees by the share 5 x the frame's seconds (at
/// most all the way), as every weapon eases toward where it points.
void EaseToward(eng::GameObject& object, float heading, float seconds);

}  // namespace game
