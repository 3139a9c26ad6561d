#pragma once
// The hit points and resistances of one enemy: takes each hit, shows it as a white number and
// tells the enemy and the weapons it carries that it was hurt.
#include "engine/core/Component.h"
#include "game/combat/Element.h"

namespace game {

class EnemyHealth : public eng::Component {
 public:
  static constexpr eng::Color h{1, 0, 1, 1};  // healing
  static constexpr eng::Color d{1, 1, 1, 1};  // damage

  int max = 1;
  Element::Resistance resistance;
  int hp = 0;

  void awake() override { hp = max; }

  /// Rolls the damage against the resistances, subtracts it, shows it at the hit point and
  /// broadcasts "Damaged".
  void Damage(const IntMinMax& damage, eng::Vec2 position);
  int GetMax() const { return max; }
  int GetHP() const { return hp; }
  void Clamp();
};

}  // namespace game
