#include "game/player/PlayerHealthStatus.h"

#include <algorithm>
#include <utility>

#include "game/core/SaveStore.h"

namespace game {
namespace {

constexpr const char* kResistanceFile = "Resistance";

// The saved resistances, by key, in the order they are written.
constexpr std::pair<const char*, int Element::Resistance::*> kResistanceKeys[] = {
    {"Electric", &Element::Resistance::Electric}, {"Poison", &Element::Resistance::Poison},
    {"Thermal", &Element::Resistance::Thermal},   {"Water", &Element::Resistance::Water},
    {"Curse", &Element::Resistance::Curse},
};

}  // namespace

void PlayerHealth_Status::Set() {
  eng::Store& store = saveStore();
  max_ = std::clamp(store.getInt("PlayerMaxHp", kStartingMax), 1, MaxLimit);
  hp_ = std::min(store.getInt("PlayerHp", max_), max_);
  // A stored 0 or less would be a dead player that dies again at once: start at full health.
  if (hp_ <= 0) hp_ = max_;
  for (auto [key, field] : kResistanceKeys) {
    resistance.*field = std::clamp(store.getInt(key, 100, kResistanceFile), Element::Resistance::kLowest,
                                   Element::Resistance::kHighest);
  }
}

void PlayerHealth_Status::Save() {
  eng::Store& store = saveStore();
  store.setInt("PlayerMaxHp", max_);
  store.setInt("PlayerHp", hp_);
  for (auto [key, field] : kResistanceKeys) store.setInt(key, resistance.*field, kResistanceFile);
}

void PlayerHealth_Status::AddMax(int volume) { max_ = std::min(max_ + volume, MaxLimit); }

void PlayerHealth_Status::Clamp() { hp_ = std::clamp(hp_, 0, max_); }

void PlayerHealth_Status::MAXING() {
  max_ = MaxLimit;
  hp_ = max_;
  resistance.MAXING();
}

}  // namespace game
