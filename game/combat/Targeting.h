#pragma once
// Distance, direction and the nearest-target search.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class Targeting {
 public:
  static float Distance(eng::Vec2 self, eng::Vec2 target);
  /// The unit vector from self to target; zero when they are no more than 0.00001 apart.
  static eng::Vec2 Direction(eng::Vec2 self, eng::Vec2 target);
  /// The nearest active object with the tag by distance in x, y and depth; of several at the
  /// same distance the last found. nullptr when none carries the tag. The tag's objects are
  /// indexed once a frame (and again after each physics step): one switched off, destroyed or
  /// retagged since is left out at once, one moved or newly tagged counts from the next frame.
  static eng::GameObject* Search_Target(const eng::GameObject* user, std::string_view target);
};

}  // namespace game
