#include "game/weapons/Unit.h"

#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "game/weapons/UnitStatus.h"

namespace game {

void Unit::start() { Unit_Status::Load(*engine().get<eng::Store>()); }

}  // namespace game
