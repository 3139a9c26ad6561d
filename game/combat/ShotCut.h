#pragma once
// Cutting a hostile shot out of the air, as shields and the diamond jewel do: the shot's object
// (the one owning its body) goes at the end of the frame, and a flash marks the point where it
// was cut for a moment.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Collider;
class Engine;
}  // namespace eng

namespace game {

class ShotCut {
 public:
  static constexpr double kFlashSeconds = 0.2;

  /// Removes the shot the collider belongs to and flashes `effect` (a sprite, sorting layer
  /// "Effect"; none when empty) at the point. False when that shot was already cut this frame.
  static bool Cut(eng::Engine& engine, const eng::Collider& shot, eng::Vec2 point, const std::string& effect);
};

}  // namespace game
