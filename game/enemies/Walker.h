#pragma once
// The pattern every walking enemy follows, in one place. Each frame: count the leap timer down,
// find the nearest target, hunt it when strictly closer than `distance` or drift, drop through a
// one-way platform below while heading down, face the way it heads, let the knock-back push
// fade. Each physics step: the intent times `speed`, plus the share of the push that
// `stability` lets through, becomes the body's velocity, 70 % of it in water, and the body is
// kept inside the stage's movement range. The kinds differ only in their row of the table
// below and in what hunting does (Hunt).
#include "game/enemies/EnemyMotion.h"

namespace game {

class Walker : public EnemyMotion {
 public:
  /// How a kind differs from the others outside hunting.
  struct Rules {
    bool velocityOnGroundOnly;  // in the air the body keeps the velocity of its leap
    bool facesRightAtZero;      // an intent with x == 0 shows "Move_R" (else "Move_L")
    bool pushedInAirAtOnce;     // a push in the air is an impulse, not added to the push
  };

  int distance = 0;      // hunting radius, world units
  int speed = 0;         // world units per second for a unit intent

  void update() override;
  void fixedUpdate() override;
  /// On the ground (or for kinds not pushed in the air at once) the push is added to the
  /// accumulated one, x within ±30 and y within -30..3; in the air a hopper gets the clamped push
  /// as an impulse, scaled by (1 - stability) / 5.
  void KnockBack(eng::Vec2 force) override;

  /// The distance to the target in the last frame that had one.
  float targetDistance() const { return targetDistance_; }

 protected:
  explicit Walker(Rules rules) : rules_(rules) {}

  /// Sets the intent toward a target within the hunting radius, and leaps if the kind does.
  virtual void Hunt(const eng::GameObject& target) = 0;
  /// First in the frame: the leap timer of the kinds that leap.
  virtual void CountDown(float /*seconds*/) {}

  float targetDistance_ = 0;

 private:
  Rules rules_;
};

/// A walker that leaps or jumps at most once every `interval` seconds, with `power`.
class Leaper : public Walker {
 public:
  int power = 0;
  int interval = 0;

  void start() override;

 protected:
  using Walker::Walker;

  void CountDown(float seconds) override;
  bool LeapReady() const { return leapCooldown_ < 0; }
  void Leaped() { leapCooldown_ = static_cast<float>(interval); }

 private:
  float leapCooldown_ = 0;
};

}  // namespace game
