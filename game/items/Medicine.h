#pragma once
// A medicine lying in the stage: the player who touches it heals a tenth of the maximum health
// (rounded down, so below 10 it heals nothing but is still used up) and hears `healclip`.
#include "engine/audio/AudioClip.h"
#include "game/items/LaunchedPickup.h"

namespace game {

class Medicine : public LaunchedPickup {
 public:
  static constexpr int kShareOfMax = 10;  // it heals the maximum health divided by this

  eng::AudioClipPtr healclip;

  /// Marks it placed in the stage or dropped (the name is the one the drop routine calls).
  void SetWeapon(bool isPlaced) { Placed = isPlaced; }
  void SetDropped(const LootContents&) override { SetWeapon(false); }

 protected:
  void Take(eng::GameObject& player) override;
};

}  // namespace game
