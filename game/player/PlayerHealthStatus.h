#pragma once
// The player's lasting health: maximum and current hit points and the element resistances.
// Lives for the whole run of the app; loaded when a player starts, saved at stage changes.
#include "engine/core/Math.h"
#include "game/combat/Element.h"

namespace eng {
class Engine;
class Store;
}  // namespace eng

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

  /// A new game's health: the starting maximum, full, neutral resistances.
  static void StartNewRun();
  /// Loads the maximum, the current hit points (full when absent) and the five resistances.
  static void Set(const eng::Store& store);
  /// Saves "PlayerMaxHp", "PlayerHp" and the resistances in the file "Resistance".
  static void Save(eng::Store& store);
  /// A death loses the current hit points: the next run starts at full health.
  static void ForgetHp(eng::Store& store);
  static void Delete(eng::Store& store);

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
