#include "game/items/JewelUnitStatus.h"

#include <algorithm>

#include "game/core/SaveStore.h"

namespace game {
namespace {

constexpr const char* kFile = "jewel";
constexpr std::array<const char*, 4> kKeys = {"Ruby", "Diamond", "Sapphire", "Emerald"};

bool isKind(Jewel jewel) { return jewel >= Jewel::Ruby && jewel < Jewel::Length; }

}  // namespace

void JewelUnit_Status::set(Jewel jewel, int value) {
  if (isKind(jewel)) counts_[static_cast<int>(jewel)] = std::clamp(value, 0, kMost);
}

int JewelUnit_Status::count(Jewel jewel) { return isKind(jewel) ? counts_[static_cast<int>(jewel)] : 0; }

bool JewelUnit_Status::isMax(Jewel jewel) { return !isKind(jewel) || count(jewel) == kMost; }

void JewelUnit_Status::Add(Jewel jewel) { set(jewel, count(jewel) + 1); }

void JewelUnit_Status::Delete(Jewel jewel) { set(jewel, count(jewel) - 1); }

void JewelUnit_Status::Save() {
  for (std::size_t i = 0; i < kKeys.size(); ++i) saveStore().setInt(kKeys[i], counts_[i], kFile);
}

void JewelUnit_Status::Load() {
  // A hand-edited count outside 0..10 would turn a jewel's period negative: clamp it too.
  for (std::size_t i = 0; i < kKeys.size(); ++i) set(static_cast<Jewel>(i), saveStore().getInt(kKeys[i], 0, kFile));
}

void JewelUnit_Status::Delete() {
  if (saveStore().hasFile(kFile)) saveStore().deleteFile(kFile);
}

void JewelUnit_Status::MAXING() { counts_.fill(kMost); }

}  // namespace game
