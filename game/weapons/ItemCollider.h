#pragma once
// The trigger child of a weapon pickup: the shared pickup sensor (game/core/PickupBlinker.h)
// keeps a fresh dropped pickup untouchable and blinking for its first second and hands every
// touch to its DroppedItem.
#include "game/core/PickupBlinker.h"
#include "game/weapons/DroppedItem.h"

namespace game {

using ItemCollider = PickupSensor<DroppedItem>;

}  // namespace game
