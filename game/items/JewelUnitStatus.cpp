#include "game/items/JewelUnitStatus.h"

#include <algorithm>

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> kKeys = {SaveKeys::Ruby, SaveKeys::Diamond, SaveKeys::Sapphire,
                                                   SaveKeys::Emerald};

bool isKind(Jewel jewel) { return jewel >= Jewel::Ruby && jewel < Jewel::Length; }

}  // namespace

void JewelUnit_Status::set(Jewel jewel, int value) {
  if (isKind(jewel)) counts_[static_cast<int>(jewel)] = std::clamp(value, 0, kMost);
}

int JewelUnit_Status::count(Jewel jewel) { return isKind(jewel) ? counts_[static_cast<int>(jewel)] : 0; }

bool JewelUnit_Status::isMax(Jewel jewel) { return !isKind(jewel) || count(jewel) == kMost; }

void JewelUnit_Status::Add(Jewel jewel) { set(jewel, count(jewel) + 1); }

void JewelUnit_Status::Delete(Jewel jewel) { set(jewel, count(jewel) - 1); }

void JewelUnit_Status::Save(eng::Store& store) {
  for (std::size_t kind = 0; kind < kKeys.size(); ++kind) store.setInt(kKeys[kind], counts_[kind], SaveFiles::Jewel);
}

void JewelUnit_Status::Load(const eng::Store& store) {
  // A hand-edited count outside 0..10 would turn a jewel's period negative: clamp it too.
  for (std::size_t kind = 0; kind < kKeys.size(); ++kind) {
    set(static_cast<Jewel>(kind), store.getInt(kKeys[kind], 0, SaveFiles::Jewel));
  }
}

void JewelUnit_Status::Delete(eng::Store& store) {
  if (store.hasFile(SaveFiles::Jewel)) store.deleteFile(SaveFiles::Jewel);
}

void JewelUnit_Status::MAXING() { counts_.fill(kMost); }

}  // namespace game
