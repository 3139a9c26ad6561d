#pragma once
// The shared combat helpers under one name: distance, direction and the nearest-target search,
// the ballistic launch solver, the sides told by layer and tag, and the delivery of one hit.
// Each concern lives in its own file; callers say CommonClass::Direction, CommonClass::ApplyDamage.
#include "game/combat/Ballistics.h"
#include "game/combat/HitDelivery.h"
#include "game/combat/Sides.h"
#include "game/combat/Targeting.h"

namespace game {

class CommonClass : public Targeting, public Ballistics, public Sides, public HitDelivery {};

}  // namespace game
