#pragma once
// A bow: one volley every `rate` seconds at the nearest target within `distance`, aimed along a
// lob. Each frame with a target in range the bow turns toward the direction of a lob at `angle`
// degrees that would land on it; once loaded, and with no wall within 1 unit of the muzzle
// (its position + `RelativeShotPos`, not turned) along that direction, it fires `line`
// projectiles fanned `lineAngular` whole degrees apart, each aimed at the target and asked to
// end after 10 s, and queues `sound` once.
#include "game/weapons/RangedWeapon.h"

namespace game {

class Bow : public RangedWeapon {
 public:
  int angle = 60;  // elevation of the lob, degrees

  Bow() : RangedWeapon(25) {}

 protected:
  void Aim(const eng::GameObject& target, float seconds) override;
};

}  // namespace game
