#pragma once
// The trigger children of coins and medicine: the shared pickup sensor (game/core/PickupBlinker.h)
// keeps a fresh dropped one untouchable and blinking for its first second and hands every touch to
// its pickup.
#include "game/core/PickupBlinker.h"
#include "game/items/Coin.h"
#include "game/items/Medicine.h"

namespace game {

using CoinCollider = PickupSensor<Coin>;
using MedicineCollider = PickupSensor<Medicine>;

}  // namespace game
