#include "game/items/TradeSystemStatus.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/combat/DamagePopUp.h"
#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

// A hand-edited purse near the top of int plus a coin stays at the top instead of wrapping.
int sum(int count, std::int64_t change) {
  const std::int64_t total = count + change;
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace

void TradeSystem_Status::Add(eng::Engine& engine, int volume, eng::Vec2 position) {
  coin(sum(coin_, volume));
  DamagePopUp::Show(engine, volume, 0, position, kGainColor);
}

void TradeSystem_Status::Decrease(eng::Engine& engine, int volume, eng::Vec2 position) {
  coin(sum(coin_, -static_cast<std::int64_t>(volume)));
  DamagePopUp::Show(engine, volume, 0, position, kSpendColor);  // the price, not what could be taken
}

void TradeSystem_Status::StartNewRun() {
  coin_ = 0;
  FreeMode = false;
}

void TradeSystem_Status::Save(eng::Store& store) { store.setInt(SaveKeys::Coin, coin_); }

void TradeSystem_Status::Load(const eng::Store& store) { coin(store.getInt(SaveKeys::Coin, 0)); }

void TradeSystem_Status::Delete(eng::Store& store) { store.deleteKey(SaveKeys::Coin); }

}  // namespace game
