#pragma once
// An axe: an attack of `raw` slower spins (0.5 s each), each of which queues `sound`, tells its
// own object ("Additional") and hurts every collider of the hurt layer within `distance`. All
// spins of one attack turn one way; the way alternates from one attack to the next, clockwise
// first. A new attack waits for the last one to end and then a full `rate`.
#include "game/weapons/SpinningWeapon.h"

namespace game {

class Axe : public SpinningWeapon {
 public:
  int raw = 4;  // spins in one attack

 protected:
  bool Ready() const override { return !attacking_; }
  void Strike() override { startSequence(Attack()); }

 private:
  eng::Sequence Attack();
};

}  // namespace game
