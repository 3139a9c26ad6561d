#pragma once
// A sword: one fast spin that hurts everything around it. A strike tells its own object
// ("Additional"), hurts every collider of the hurt layer within `distance` at once, queues
// `sound` and spins once in 0.2 s: clockwise first, then the other way, alternating, or
// clockwise every time with `RightOnly`. The spin itself is only for show.
#include "game/weapons/SpinningWeapon.h"

namespace game {

class Sword : public SpinningWeapon {
 public:
  bool RightOnly = false;

 protected:
  void Strike() override;

 private:
  eng::Sequence Swing();
};

}  // namespace game
