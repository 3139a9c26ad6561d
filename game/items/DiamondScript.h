#pragma once
// The diamond's power, on its orbiting jewel: every 11 − count seconds (count at most 10), when
// an enemy (layer 7) or an enemy shot (layer 10) is within 3 units, it strikes: a white burst
// (`Effect`) grows from nothing to twice its size around the diamond in 0.1 s, every enemy
// collider within reach takes 1 damage pushed away by 10, and every enemy shot within reach is
// cut with a `CutEffect` flash. Its countdown keeps falling while nothing is near, so the first
// foe to come near is struck at once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/combat/Element.h"

namespace game {

class DiamondScript : public eng::Component {
 public:
  static constexpr float kReach = 3;
  static constexpr float kForce = 10;
  static constexpr float kGrowthPerSecond = 20;
  static constexpr float kFullSize = 2;
  static constexpr IntMinMax kDamage{1, 1, Element::Type::None};

  std::string Effect, CutEffect;  // sprites, from the jewel unit
  int diamond = 0;
  float t = 0;   // the period, seconds
  float ct = 0;  // the countdown to the next strike

  void update() override;
  void onDestroy() override;

 private:
  /// The hits of the circle of reach around the diamond on one layer.
  std::vector<eng::RaycastHit> InReach(int layer) const;
  eng::Sequence Strike();

  eng::ObjectRef effect_;  // the burst of the strike under way
};

}  // namespace game
