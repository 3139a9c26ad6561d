/*
 * Stores a coin's worth and, when taken, pays it into the purse before queueing the sound, which
 * is skipped without a SoundQueue.
 */
#include "game/items/Coin.h"

#include "engine/core/Engine.h"
#include "game/core/SoundQueue.h"
#include "game/items/TradeSystemStatus.h"

namespace game {

void Coin::SetCoin(int value, bool isPlaced) {
  volume = value;
  Placed = isPlaced;
}

void Coin::Take(eng::GameObject& player) {
  TradeSystem_Status::Add(engine(), volume, player.position());
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(getClip);
}

}  // namespace game
