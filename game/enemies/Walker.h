#pragma once
// The pattern every walking enemy follows, in one place. Each frame: count the leap timer down,
// find the nearest target, hunt it when strictly closer than `distance` or drift, drop through a
// one-way platform below while heading down, face the way it heads, let the knock-back push
// fade. Each physics step: the intent times `speed`, plus the share of the push that
// `stability` lets through, becomes the body's velocity, 70 % of it in water, and the body is
// kept inside the stage's movement range. The kinds differ only in their row of the table
// below and in what hunting does (Hunt).
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/StateAnimation.h"

namespace game {

class Walker : public eng::Component {
 public:
  /// How a kind differs from the others outside hunting.
  struct Rules {
    bool velocityOnGroundOnly;  // in the air the body keeps the velocity of its leap
    bool facesRightAtZero;      // an intent with x == 0 shows "Move_R" (else "Move_L")
    bool pushedInAirAtOnce;     // a push in the air is an impulse, not added to the push
  };

  int distance = 0;      // hunting radius, world units
  int speed = 0;         // world units per second for a unit intent
  float stability = 0;   // share of a knock-back push that is ignored, 0..1

  /// Keeps the designer values in their ranges.
  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  /// On the ground (or for kinds not pushed in the air at once) the push is added to the
  /// accumulated one, x within ±30 and y within -30..3; in the air a hopper gets the clamped push
  /// as an impulse, scaled by (1 - stability) / 5.
  void KnockBack(eng::Vec2 force) override;

  eng::Vec2 intent() const { return intent_; }
  /// The distance to the target in the last frame that had one.
  float targetDistance() const { return targetDistance_; }
  eng::Vec2 push() const { return push_; }
  bool inWater() const { return inWater_; }
  std::string_view targetTag() const { return targetTag_; }

 protected:
  explicit Walker(Rules rules) : rules_(rules) {}

  /// Sets the intent toward a target within the hunting radius, and leaps if the kind does.
  virtual void Hunt(const eng::GameObject& target) = 0;
  /// First in the frame: the leap timer of the kinds that leap.
  virtual void CountDown(float /*seconds*/) {}

  eng::Rigidbody* body() const { return body_.get(); }
  float waterFactor() const { return waterFactor_; }

  eng::Vec2 intent_;
  float targetDistance_ = 0;

 private:
  void Drift();
  void PassPlatforms();
  void Face();
  void KeepInRange(eng::Rigidbody& body);

  Rules rules_;
  eng::Ref<eng::Rigidbody> body_;
  eng::Ref<eng::Collider> collider_;
  eng::Ref<eng::Component> sprite_;     // the picture's animator, while it lives...
  StateAnimation* animation_ = nullptr;  // ...seen as what it shows
  std::string_view targetTag_;
  float driftTime_ = 0;
  float waterFactor_ = 1;
  bool inWater_ = false;
  eng::Vec2 push_;
  std::vector<eng::Ref<eng::Collider>> passedPlatforms_;  // switched off by this walker, still off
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
