#pragma once
// The bot at a trader: while the trade panel is up and the purse holds enough for an offer
// still on sale, it stands still and taps the dearest such offer, then the buy button; what it
// buys drops as a pickup the way on collects.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/bot/Fingers.h"

namespace game {
class TradeSystem_APPROACH;
class TradeSystem_MAIN;
}  // namespace game

namespace game::bot {

class Shopper {
 public:
  static constexpr int kMostTaps = 12;  // per panel, so a refused purchase never holds the bot

  /// Takes in a stage once it is placed: its traders.
  void survey(eng::Engine& engine);
  /// Taps toward a purchase; answers whether it is busy shopping this frame.
  bool shop(eng::Engine& engine, eng::Input& input, Fingers& fingers, bool weaponRoom);

 private:
  TradeSystem_MAIN* OpenPanel() const;
  /// The dearest offer on sale that the purse covers; -1 for none.
  static int Choice(const TradeSystem_MAIN& panel, bool weaponRoom);

  std::vector<eng::Ref<TradeSystem_APPROACH>> traders_;
  eng::ObjectRef panel_;
  int taps_ = 0;
};

}  // namespace game::bot
