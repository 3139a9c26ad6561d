#pragma once
// The hit points and resistances of one enemy: takes each hit, shows it as a white number and
// tells the enemy and the weapons it carries that it was hurt.
#include "engine/core/Component.h"
#include "game/combat/Damageable.h"
#include "game/combat/Element.h"

namespace game {

class EnemyHealth : public eng::Component, public Damageable {
 public:
  static constexpr eng::Color healed{1, 0, 1, 1};
  static constexpr eng::Color damaged{1, 1, 1, 1};

  int max = 1;
  Element::Resistance resistance;
  int hp = 0;

  void awake() override { hp = max; }

  /// Rolls the damage against the resistances, subtracts it, shows it at the hit point and
  /// broadcasts "Damaged".
  void Damage(const IntMinMax& damage, eng::Vec2 position) override;
  /// Below full health only: restores up to volume and shows the volume asked for.
  void Heal(int volume) override;
  int GetMax() const override { return max; }
  int GetHP() const override { return hp; }
  void Clamp();
};

}  // namespace game
