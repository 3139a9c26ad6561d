#pragma once
// The player's lasting movement numbers: running speed and jump power, each with a bonus the
// emerald jewel sets every frame. Lives for the whole run of the app.
#include "game/core/MoveBonus.h"

namespace eng {
class Store;
}  // namespace eng

namespace game {

class PlayerMove_Status {
 public:
  static constexpr int maxSpeed = 8;
  static constexpr int maxJumpPower = 10;
  static constexpr int kStartingSpeed = 5;
  static constexpr int kStartingJumpPower = 8;

  // The emerald's bonus terms, kept in core where the jewels reach them.
  static inline float& fixspeed = MoveBonus::speed;
  static inline float& fixjumppower = MoveBonus::jumpPower;

  static int speed() { return speed_; }
  static void speed(int value) { speed_ = value; }
  static int jumpPower() { return jumpPower_; }
  static void jumpPower(int value) { jumpPower_ = value; }

  /// A new game's numbers, without the jewel's bonus.
  static void StartNewRun();
  /// Loads "PlayerSpeed" (5, at most 8) and "PlayerJumpPower" (8, at most 10).
  static void Set(const eng::Store& store);
  static void Save(eng::Store& store);
  static void Delete(eng::Store& store);
  static void AddSpeed(int volume);
  static void AddJumpPower(int volume);
  static bool speed_isMax() { return speed_ == maxSpeed; }
  static bool jumpPower_isMax() { return jumpPower_ == maxJumpPower; }
  static void MAXING();

 private:
  static inline int speed_ = kStartingSpeed;
  static inline int jumpPower_ = kStartingJumpPower;
};

}  // namespace game
