#include "game/weapons/UnitStatus.h"

#include <algorithm>

namespace game {

void Unit_Status::AddSlot() { currentSlot_ = std::min(currentSlot_ + 1, SlotMax); }

}  // namespace game
