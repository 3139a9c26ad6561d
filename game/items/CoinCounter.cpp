/*
 * Polls the purse each frame and rewrites the label only when the count differs from the one
 * shown.
 */
#include "game/items/CoinCounter.h"

#include <string>

#include "game/items/TradeSystemStatus.h"

namespace game {

void CoinCounter::update() {
  const int coins = TradeSystem_Status::coin();
  if (!text || coins == shown_) return;
  shown_ = coins;
  text->text = std::to_string(coins);
}

}  // namespace game
