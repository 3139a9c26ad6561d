#pragma once
// An enemy's weapons, on a child object of the enemy: made from templates when it starts, on
// the unit's own layer (the enemy's side), and carried on a circle of radius 2 that turns at 30
// degrees a second. The unit cancels the enemy's scale so the weapons keep their own size.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class EnemyUnit : public eng::Component {
 public:
  static constexpr float kRadius = 2;
  static constexpr float kTurnSpeed = 30;  // degrees per second, counter-clockwise

  std::vector<std::string> weapons;  // the weapon templates
  std::vector<eng::Vec2> fixpos;     // each weapon's resting offset
  std::vector<eng::ObjectRef> w;     // the weapons made, in template order
  eng::ObjectRef rotUnit;            // the turning anchor, a child of the enemy

  void start() override;
  void update() override;
};

}  // namespace game
