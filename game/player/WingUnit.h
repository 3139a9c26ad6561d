#pragma once
// What the player's movement tells the wings each frame: whether they fly or rest, which way
// the player faces, and whether it stands on ground.
#include <string>

namespace game {

struct WingUnit {
  static inline std::string state = "Rest";
  static inline bool isRight = true;
  static inline bool Landed = false;

  /// At rest, facing right, in the air: what the wings show before any player moves.
  static void StartNewRun() {
    state = "Rest";
    isRight = true;
    Landed = false;
  }
};

}  // namespace game
