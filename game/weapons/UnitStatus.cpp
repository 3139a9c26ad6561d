#include "game/weapons/UnitStatus.h"

#include <algorithm>

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {

void Unit_Status::AddSlot() { currentSlot_ = std::min(currentSlot_ + 1, SlotMax); }

void Unit_Status::Load(const eng::Store& store) {
  // Slots only ever open, so a hand-edited count is kept between a new game's and the most.
  const int slots = store.getInt(SaveKeys::EquipmentsMaxSlot, kStartingSlots);
  currentSlot_ = std::clamp(slots, kStartingSlots, SlotMax);
}

void Unit_Status::Delete(eng::Store& store) { store.deleteKey(SaveKeys::EquipmentsMaxSlot); }

}  // namespace game
