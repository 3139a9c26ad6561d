#include "game/weapons/Unit.h"

#include <algorithm>

#include "game/core/SaveStore.h"
#include "game/weapons/UnitStatus.h"

namespace game {

void Unit::start() {
  // Slots only ever open, so a hand-edited count is kept between a new game's and the most.
  int slots = saveStore().getInt("Equipments_MaxSlot", Unit_Status::kStartingSlots);
  Unit_Status::CurrentSlot(std::clamp(slots, Unit_Status::kStartingSlots, Unit_Status::SlotMax));
}

}  // namespace game
