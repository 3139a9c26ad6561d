#include "game/items/TradeSystemStatus.h"

#include "game/combat/DamagePopUp.h"
#include "game/core/SaveStore.h"

namespace game {

void TradeSystem_Status::Add(eng::Engine& engine, int volume, eng::Vec2 position) {
  coin(coin_ + volume);
  DamagePopUp::Show(engine, volume, 0, position, kGainColor);
}

void TradeSystem_Status::Decrease(eng::Engine& engine, int volume, eng::Vec2 position) {
  coin(coin_ - volume);
  DamagePopUp::Show(engine, volume, 0, position, kSpendColor);  // the price, not what could be taken
}

void TradeSystem_Status::Save() { saveStore().setInt("coin", coin_); }

void TradeSystem_Status::Load() { coin(saveStore().getInt("coin", 0)); }

void TradeSystem_Status::Delete() { saveStore().deleteKey("coin"); }

}  // namespace game
