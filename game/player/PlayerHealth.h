#pragma once
// The player's hit points as something that can be hurt: hits and heals go to the lasting
// health record. Loads that record when the player starts and, once the hit points reach zero,
// leaves a falling body behind, starts the run's death path and removes the player.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/combat/Damageable.h"

namespace game {

class PlayerHealth : public eng::Component, public Damageable {
 public:
  std::string bodyPrefab;  // template of the body left behind
  eng::AudioClipPtr deathSound;

  void start() override;
  void lateUpdate() override;

  void Damage(const IntMinMax& damage, eng::Vec2 point) override;
  void Heal(int volume) override;
  int GetHP() const override;
  int GetMax() const override;

 private:
  bool deathAnnounced_ = false;
};

}  // namespace game
