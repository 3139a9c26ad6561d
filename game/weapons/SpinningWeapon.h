#pragma once
// What the sword and the axe share. Each frame the strike timer counts down; once it has run out
// (and the kind is ready) the weapon looks for the nearest object of the tag its layer hunts and
// casts a ray of `distance` toward it against the layer it hurts alone, so walls never block.
// A ray that meets a collider starts the kind's strike and reloads the timer. While a spin runs
// the timer is held at `rate`, so the interval counts from the end of the spin; otherwise the
// weapon eases back toward its rest pose, pointing up (90 degrees).
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"
#include "game/combat/Element.h"

namespace game {

class SpinningWeapon : public eng::Component {
 public:
  IntMinMax damage;
  int force = 0;
  float rate = 4;    // seconds between strikes
  int distance = 0;  // reach: the trigger ray's length and the strike circle's radius
  eng::AudioClipPtr sound;

  void start() override;
  void update() override;

  bool attacking() const { return attacking_; }
  /// The direction of the last spin: -1 clockwise, +1 counter-clockwise.
  int spinDirection() const { return spinDirection_; }

 protected:
  /// Whether a strike may start besides the timer and the ray.
  virtual bool Ready() const { return true; }
  /// Starts the kind's strike; the timer is reloaded after it.
  virtual void Strike() = 0;

  /// One full turn in spinDirection_ from the rotation `from`, at `turnsPerSecond`. It stops
  /// a frame short of the full turn; the rest-pose easing takes over from there.
  eng::Sequence Spin(float from, float turnsPerSecond);
  /// Hurts every collider of the hurt layer within `distance`.
  void HitAround() const;

  bool attacking_ = false;
  int spinDirection_ = 1;

 private:
  bool RayMeetsTarget() const;

  std::string_view targetTag_;
  int targetLayer_ = 0;
  float strikeTimer_ = 0;
};

}  // namespace game
