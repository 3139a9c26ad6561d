#pragma once
// The coin purse (never negative) and the trader's cost-free mode. Lives for the whole run of
// the app; the coin count is saved with the progress.
#include "engine/core/Math.h"

namespace eng {
class Engine;
class Store;
}  // namespace eng

namespace game {

class TradeSystem_Status {
 public:
  static constexpr eng::Color kGainColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  static constexpr eng::Color kSpendColor{1, 0, 1, 1};

  static inline bool FreeMode = false;

  static int coin() { return coin_; }
  static void coin(int value) { coin_ = value < 0 ? 0 : value; }

  /// Adds coins and shows the amount in gold at the position.
  static void Add(eng::Engine& engine, int volume, eng::Vec2 position);
  /// Spends coins (never below 0) and shows the price in magenta.
  static void Decrease(eng::Engine& engine, int volume, eng::Vec2 position);
  /// An empty purse and the trader asking prices.
  static void StartNewRun();
  static void Save(eng::Store& store);
  static void Load(const eng::Store& store);
  static void Delete(eng::Store& store);
  static void MAXING() { coin_ = 99999999; }

 private:
  static inline int coin_ = 0;
};

}  // namespace game
