#pragma once
// The bot at a trader: while the trade panel is up and the purse holds enough for an offer
// still on sale, it stands still and taps the dearest such offer, then the buy button; what it
// buys drops as a pickup the way on collects.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/bot/Fingers.h"

namespace game {
class TradeSystem_MAIN;
}  // namespace game

namespace game::bot {

class Shopper {
 public:
  static constexpr int kMostTaps = 12;  // per panel, so a refused purchase never holds the bot

  /// Taps toward a purchase; answers whether it is busy shopping this frame.
  bool shop(eng::Engine& engine, eng::Input& input, Fingers& fingers, bool weaponRoom);

 private:
  /// The dearest offer on sale that the purse covers; -1 for none.
  static int Choice(const TradeSystem_MAIN& panel, bool weaponRoom);

  eng::ObjectRef panel_;
  int taps_ = 0;
};

}  // namespace game::bot
