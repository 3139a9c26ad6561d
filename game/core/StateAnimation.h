#pragma once
// A character's picture as the code that moves the character sees it: it shows a named looping
// state ("Move_R", "Stand_L", ...). The animation player (player/animation) implements it, so
// enemies face their way without reaching into the player's folder.
#include <string_view>

namespace game {

class StateAnimation {
 public:
  /// Switches to the named state; the same name again changes nothing.
  virtual void SetState(std::string_view state) = 0;

 protected:
  ~StateAnimation() = default;
};

}  // namespace game
