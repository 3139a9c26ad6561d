/*
 * Fills the coin purse from the engine's store, which must exist before this component awakes.
 */
#include "game/items/TradeSystemLoad.h"

#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "game/items/TradeSystemStatus.h"

namespace game {

void TradeSystem_Load::awake() { TradeSystem_Status::Load(*engine().get<eng::Store>()); }

}  // namespace game
