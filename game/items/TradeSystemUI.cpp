/*
 * Enabling the label starts an endless sequence that rewrites its text from the purse, then sleeps
 * for the refresh interval.
 */
#include "game/items/TradeSystemUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/items/TradeSystemStatus.h"

namespace game {

void TradeSystem_UI::onEnable() { startSequence(Count()); }

eng::Sequence TradeSystem_UI::Count() {
  while (true) {
    if (cointext) cointext->text = std::to_string(TradeSystem_Status::coin());
    co_await eng::seconds(kRefreshSeconds);
  }
}

}  // namespace game
