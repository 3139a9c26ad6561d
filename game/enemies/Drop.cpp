/*
 * Handles a death in two stages: Roll() draws the whole result into a Loot value, then Dying()
 * turns each win into a pickup through Leave(). Before that, awake() repairs the coin chance and
 * coin range in place and logs what it changed, so Roll() uses them without checking.
 */
#include "game/enemies/Drop.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void Drop::awake() {
  const std::string& who = gameObject().name();
  if (Coindroprate < 0 || Coindroprate > kMostPercent) {
    const int kept = std::clamp(Coindroprate, 0, static_cast<int>(kMostPercent));
    eng::log::error("Drop on ", eng::log::quote(who), ": Coindroprate ", Coindroprate, " is outside 0..100; using ", kept);
    Coindroprate = kept;
  }
  if (volume.min < 0 || volume.max < volume.min) {
    // Reversed ends are swapped and negative ones raised to 0: 5..2 becomes 2..5, and -4..6
    // becomes 0..6.
    const int low = std::max(std::min(volume.min, volume.max), 0);
    const int high = std::max(std::max(volume.min, volume.max), 0);
    eng::log::error("Drop on ", eng::log::quote(who), ": volume ", volume.min, "..", volume.max,
                    " is not a range of coin values; using ", low, "..", high);
    volume.min = low;
    volume.max = high;
  }
}

Drop::Loot Drop::Roll(eng::Random& random) const {
  const auto draw = [&random] { return random.range(0.0f, kMostPercent); };
  Loot loot;
  for (const DropSet& entry : item) {
    if (Wins(draw(), entry.rate, dropfixrate)) loot.weapons.push_back(entry.name);
  }
  // The draw stands before the && so that it is used up even when medicine is off, and the coin's
  // draw keeps its place in the random stream. A rate of 12 with a bonus of 0.5 wins below 18.
  loot.medicine = Wins(draw(), medicinedropRate, dropfixrate) && isDropMedicine;
  loot.dust = isDropDust;
  if (Wins(draw(), static_cast<float>(Coindroprate), dropfixrate) && isDropCoin) {
    loot.coin = volume.GetRandom(random, true);
  }
  return loot;
}

void Drop::Dying() {
  const Loot loot = Roll(engine().random());
  for (const std::string& weapon : loot.weapons) Leave(dropPrefab, {.weapon = weapon});
  if (loot.medicine) Leave(medicinePrefab, {});
  if (loot.dust) Leave(dustPrefab, {});
  if (loot.coin) Leave(coinPrefab, {.weapon = {}, .coins = *loot.coin});
}

void Drop::Leave(const std::string& prefab, const LootContents& contents) {
  eng::GameObject* made = engine().instantiate(prefab, gameObject().position());
  // A template without a LootPickup (a placeholder) lies as it was made.
  if (LootPickup* pickup = made ? made->getComponent<LootPickup>() : nullptr) pickup->SetDropped(contents);
}

}  // namespace game
