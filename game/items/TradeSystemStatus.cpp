#include "game/items/TradeSystemStatus.h"

#include "game/core/SaveStore.h"

namespace game {

void TradeSystem_Status::Save() { saveStore().setInt("coin", coin_); }

void TradeSystem_Status::Load() { coin(saveStore().getInt("coin", 0)); }

void TradeSystem_Status::Delete() { saveStore().deleteKey("coin"); }

}  // namespace game
