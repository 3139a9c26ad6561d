#pragma once
// Shrinks a part of an enemy as it loses hit points: full size at full health, `minimum` at none.
#include "engine/core/Component.h"
#include "game/combat/EnemyHealth.h"

namespace game {

class ScaleByHealth : public eng::Component {
 public:
  eng::Ref<EnemyHealth> eh;  // whose hit points it follows
  float minimum = 0;         // the scale at zero hit points

  void update() override;
  /// The scale for a share of hit points; no hit points to have counts as none left.
  static float ScaleFor(int hp, int max, float minimum);
};

}  // namespace game
