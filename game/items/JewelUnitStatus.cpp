/*
 * Keeps the jewel counts in one static array indexed by kind and moves them to and from the save
 * file. Changes by kind go through set, which ignores anything outside the four kinds and clamps
 * to 0..kMost. Load writes the array directly, so a larger stored count stays until its kind is
 * next changed.
 */
#include "game/items/JewelUnitStatus.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

// Indexed like counts_, so the order must follow the values of Jewel; swapping two keys would load
// one kind's count as another's.
constexpr std::array<std::string_view, 4> kKeys = {SaveKeys::Ruby, SaveKeys::Diamond, SaveKeys::Sapphire,
                                                   SaveKeys::Emerald};

bool isKind(Jewel jewel) { return jewel >= Jewel::Ruby && jewel < Jewel::Length; }

}  // namespace

void JewelUnit_Status::set(Jewel jewel, int value) {
  if (isKind(jewel)) counts_[static_cast<int>(jewel)] = std::clamp(value, 0, kMost);
}

int JewelUnit_Status::count(Jewel jewel) { return isKind(jewel) ? counts_[static_cast<int>(jewel)] : 0; }

int JewelUnit_Status::strength(Jewel jewel) { return std::clamp(count(jewel), 0, kMost); }

bool JewelUnit_Status::isMax(Jewel jewel) { return !isKind(jewel) || count(jewel) == kMost; }

// From a stored count far above 10 the step cannot overflow: the count is within range first.
void JewelUnit_Status::Add(Jewel jewel) { set(jewel, strength(jewel) + 1); }

// At 0 the clamp in set keeps it at 0. A loaded 14 is first read as 10, so one loss leaves 9, not
// 13.
void JewelUnit_Status::Delete(Jewel jewel) { set(jewel, strength(jewel) - 1); }

void JewelUnit_Status::Save(eng::Store& store) {
  for (std::size_t kind = 0; kind < kKeys.size(); ++kind) store.setInt(kKeys[kind], counts_[kind], SaveFiles::Jewel);
}

void JewelUnit_Status::Load(const eng::Store& store) {
  for (std::size_t kind = 0; kind < kKeys.size(); ++kind) {
    const int stored = store.getInt(kKeys[kind], 0, SaveFiles::Jewel);
    if (stored < 0) {
      eng::log::warn("JewelUnit_Status: save file ", SaveFiles::Jewel, ", key ", kKeys[kind], ": count ", stored,
                     " is negative; loaded as 0");
    }
    counts_[kind] = std::max(stored, 0);
  }
}

void JewelUnit_Status::Delete(eng::Store& store) {
  if (store.hasFile(SaveFiles::Jewel)) store.deleteFile(SaveFiles::Jewel);
}

void JewelUnit_Status::MAXING() { counts_.fill(kMost); }

}  // namespace game
