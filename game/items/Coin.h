#pragma once
// A coin lying in the stage, worth `volume`: the player who touches it adds that to the purse
// (shown in gold at the player) and hears `getClip`. A dropped one gets its value from the
// enemy's coin range.
#include "engine/audio/AudioClip.h"
#include "game/items/LaunchedPickup.h"

namespace game {

class Coin : public LaunchedPickup {
 public:
  eng::AudioClipPtr getClip;
  int volume = 0;

  void SetCoin(int value, bool isPlaced);
  void SetDropped(const LootContents& contents) override { SetCoin(contents.coins, false); }

 protected:
  void Take(eng::GameObject& player) override;
};

}  // namespace game
