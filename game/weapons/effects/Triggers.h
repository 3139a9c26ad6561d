#pragma once
// The two components that send "Additional" on occasions of their own rather than a strike.
// Both start loaded with their interval: neither fires during its first `rate` seconds.
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

/// Every `rate` seconds while the nearest foe of its side is nearer than `distance`: tells its
/// own object and queues `sound`.
class AdditionalByTime : public eng::Component {
 public:
  int distance = 0;
  float rate = 1;
  eng::AudioClipPtr sound;

  void start() override;
  void update() override;

 private:
  float timeLeft_ = 0;
};

/// Tells its own object when its carrier is hurt, at most once every `rate` seconds. On the
/// player's side (layer 6) it watches the hit points of the object tagged "Player" fall;
/// elsewhere it answers the "Damaged" broadcast of an enemy's health.
class CounterwithAdditional : public eng::Component {
 public:
  int rate = 1;

  void start() override;
  void update() override;
  void Damaged() override;

 private:
  float timeLeft_ = 0;
  std::optional<int> lastHp_;  // the player's hit points last seen
};

}  // namespace game
