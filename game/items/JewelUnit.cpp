#include "game/items/JewelUnit.h"

#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "game/items/JewelUnitStatus.h"

namespace game {

void JewelUnit::awake() { JewelUnit_Status::Load(*engine().get<eng::Store>()); }

}  // namespace game
