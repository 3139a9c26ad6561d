#pragma once
// Development shortcuts, working only while the developer chord of the settings is held: N loads
// the next stage as a sign would (past the last one, back to the hub), X hurts the enemy nearest
// to the player by a fixed 25, enough for the weak ones.
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "game/combat/Element.h"

namespace game {

class StageDevKeys : public eng::Component {
 public:
  static constexpr IntMinMax kDamage{25, 25, Element::Type::None};

  void awake() override {
    next_ = eng::keyFromName("N");
    damage_ = eng::keyFromName("X");
  }
  void update() override;

 private:
  bool ChordHeld();
  void NextStage();
  void DamageNearestEnemy();

  eng::Key next_ = 0, damage_ = 0;
};

}  // namespace game
