/*
 * Keeps the static health numbers within their limits and moves them to and from the store. Set
 * corrects what it reads, while Save writes the current values as they stand. One key table drives
 * both loading and saving of the resistances, so the two cannot drift apart.
 */
#include "game/player/PlayerHealthStatus.h"

#include <algorithm>
#include <utility>

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

// The saved resistances, by key, in the order they are written.
constexpr std::pair<std::string_view, int Element::Resistance::*> kResistanceKeys[] = {
    {SaveKeys::Electric, &Element::Resistance::Electric}, {SaveKeys::Poison, &Element::Resistance::Poison},
    {SaveKeys::Thermal, &Element::Resistance::Thermal},   {SaveKeys::Water, &Element::Resistance::Water},
    {SaveKeys::Curse, &Element::Resistance::Curse},
};

}  // namespace

void PlayerHealth_Status::StartNewRun() {
  max_ = kStartingMax;
  hp_ = kStartingMax;
  resistance = Element().resistance;
}

void PlayerHealth_Status::Set(const eng::Store& store) {
  // The maximum is settled first because it is both the default and the cap for the hit points: a
  // stored maximum of 500 becomes 300, and stored hit points of 400 then become 300 too.
  max_ = std::clamp(store.getInt(SaveKeys::PlayerMaxHp, kStartingMax), 1, MaxLimit);
  hp_ = std::min(store.getInt(SaveKeys::PlayerHp, max_), max_);
  // A stored 0 or less would be a dead player that dies again at once: start at full health.
  if (hp_ <= 0) hp_ = max_;
  for (auto [key, field] : kResistanceKeys) {
    // An absent key loads as 100 before the limits apply.
    resistance.*field = std::clamp(store.getInt(key, 100, SaveFiles::Resistance), Element::Resistance::kLowest,
                                   Element::Resistance::kHighest);
  }
}

void PlayerHealth_Status::Save(eng::Store& store) {
  store.setInt(SaveKeys::PlayerMaxHp, max_);
  store.setInt(SaveKeys::PlayerHp, hp_);
  for (auto [key, field] : kResistanceKeys) store.setInt(key, resistance.*field, SaveFiles::Resistance);
}

// With the key gone, Set falls back to the maximum, which stays saved.
void PlayerHealth_Status::ForgetHp(eng::Store& store) { store.deleteKey(SaveKeys::PlayerHp); }

void PlayerHealth_Status::Delete(eng::Store& store) {
  store.deleteKey(SaveKeys::PlayerMaxHp);
  store.deleteKey(SaveKeys::PlayerHp);
  store.deleteFile(SaveFiles::Resistance);
}

// Current hit points are left alone; 290 plus 20 stops at 300.
void PlayerHealth_Status::AddMax(int volume) { max_ = std::min(max_ + volume, MaxLimit); }

void PlayerHealth_Status::Clamp() { hp_ = std::clamp(hp_, 0, max_); }

void PlayerHealth_Status::MAXING() {
  max_ = MaxLimit;
  hp_ = max_;
  resistance.MAXING();
}

}  // namespace game
