#pragma once
// The hit points and resistances of one enemy: takes each hit, shows it as a white number and
// tells the enemy and the weapons it carries that it was hurt. Once the hit points reach zero it
// announces "Dying" once, and its own answer leaves a falling body and the death sound behind.
#include <string>

#include "engine/audio/AudioClip.h"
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
  std::string bodyPrefab;  // template of the body left behind; carries DroppedBody
  eng::AudioClipPtr deathSound;
  int hp = 0;
  bool send = false;  // "Dying" has been sent

  void awake() override { hp = max; }
  /// Announces "Dying" in the first frame the hit points are gone, and only then.
  void update() override;

  /// Rolls the damage against the resistances, subtracts it, shows it at the hit point and
  /// broadcasts "Damaged". A dying enemy still takes and shows hits until it is removed.
  void Damage(const IntMinMax& damage, eng::Vec2 position) override;
  /// Below full health only: restores up to volume and shows the volume asked for.
  void Heal(int volume) override;
  int GetMax() const override { return max; }
  int GetHP() const override { return hp; }
  void Clamp();
  /// Replaces the enemy with its body, queues the death sound and removes the enemy at the end
  /// of the frame, so the other "Dying" receivers still see it.
  void Dying() override;

 private:
};

}  // namespace game
