#pragma once
// The bonus terms added to the player's running speed and jump power. The emerald jewel writes
// them every frame and the player's movement reads them; they keep their last value while no
// emerald is at work (in the hub, or with none carried).
namespace game {

struct MoveBonus {
  static inline float speed = 0;
  static inline float jumpPower = 0;
};

}  // namespace game
