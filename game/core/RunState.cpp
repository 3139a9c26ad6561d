/*
 * Puts the run's static state back to a new game's values, from health and movement to coins,
 * jewels, body style and wings. It takes no engine or store, so it needs no loaded scene.
 */
#include "game/core/RunState.h"

#include "game/items/JewelUnitStatus.h"
#include "game/items/TradeSystemStatus.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/player/PlayerStyle.h"
#include "game/player/WingUnit.h"
#include "game/weapons/UnitStatus.h"

namespace game {

void startNewRun() {
  PlayerHealth_Status::Max(PlayerHealth_Status::kStartingMax);
  // The same constant as the maximum, so a new run begins at full health.
  PlayerHealth_Status::Hp(PlayerHealth_Status::kStartingMax);
  // A default-constructed Element supplies the starting resistances.
  PlayerHealth_Status::resistance = Element().resistance;
  PlayerMove_Status::speed(5);
  PlayerMove_Status::jumpPower(8);
  PlayerMove_Status::fixspeed = 0;
  PlayerMove_Status::fixjumppower = 0;
  Unit_Status::CurrentSlot(Unit_Status::kStartingSlots);
  TradeSystem_Status::coin(0);
  TradeSystem_Status::FreeMode = false;
  JewelUnit_Status::ruby(0);
  JewelUnit_Status::diamond(0);
  JewelUnit_Status::sapphire(0);
  JewelUnit_Status::emerald(0);
  PlayerStyle::bodyStyle = PlayerStyle::kDefaultStyle;
  WingUnit::state = "Rest";
  WingUnit::isRight = true;
  WingUnit::Landed = false;
}

}  // namespace game
