#pragma once
// The player's lasting health: maximum and current hit points and the element resistances.
// Lives for the whole run of the app; loaded when a player starts, saved at stage changes.
#include "engine/core/Math.h"
#include "game/combat/Element.h"

namespace eng {
class Engine;
}

namespace game {

class PlayerHealth_Status {
 public:
  /// A new game's maximum; a loaded maximum is capped at MaxLimit.
  static constexpr int kStartingMax = 100;
  static constexpr int MaxLimit = 300;
  static constexpr eng::Color healed{0, 1, 0, 1};
  static constexpr eng::Color damaged{1, 0, 0, 1};

  static inline Element::Resistance resistance = Element().resistance;

  static int Max() { return max_; }
  static void Max(int value) { max_ = value; }
  static int Hp() { return hp_; }
  static void Hp(int value) { hp_ = value; }

  /// Loads the maximum, the current hit points (full when absent) and the five resistances.
  static void Set();
  /// Saves "PlayerMaxHp", "PlayerHp" and the resistances in the file "Resistance".
  static void Save();

  static void AddMax(int volume);
  /// Heals and shows the amount in green at the position.
  static void AddHp(eng::Engine& engine, int volume, eng::Vec2 position);
  /// Rolls the damage against the resistances, shows it in red, and now and then hardens the
  /// player against that element.
  static void DecreaseHp(eng::Engine& engine, const IntMinMax& damage, eng::Vec2 position);
  static void Clamp();
  static bool isDead() { return hp_ == 0; }
  static bool MaxHp_isLimit() { return max_ == MaxLimit; }
  static void MAXING();

 private:
  static inline int max_ = kStartingMax;
  static inline int hp_ = kStartingMax;
};

}  // namespace game
