#pragma once
// A flier that, hunting, hovers above its target and follows it sideways, for whatever it
// carries to drop: its sideways intent is the direction's, and its vertical intent eases (5 ×
// the frame time of the way) up to 0.2 while it is less than `FlyingHeight` × 4 / 5 above the
// target and down to -0.2 while more than `FlyingHeight` × 6 / 5 above it, both in whole units.
#include "game/enemies/Flier.h"

namespace game {

class Bomber : public Flier {
 protected:
  void Hunt(const eng::GameObject& target, float seconds) override;
};

}  // namespace game
