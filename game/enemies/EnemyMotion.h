#pragma once
// What every moving enemy kind shares, whatever way it moves: the target tag by its own layer
// (14 hunts "Enemy", any other "Player"), its body, collider and picture found when it starts,
// the drift, the knock-back push with its clamp and per-frame fade, the in-water flag set by
// trigger contacts with layer 4, the one-way platform ray, and the clamp of the body into the
// stage's movement range. Each kind decides and moves in its own update() and fixedUpdate().
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/Picture.h"

namespace game {

class EnemyMotion : public eng::Component {
 public:
  float stability = 0;  // share of a knock-back push that is ignored, 0..1

  /// Keeps `stability` in 0..1.
  void awake() override;
  void start() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;

  eng::Vec2 intent() const { return intent_; }
  eng::Vec2 push() const { return push_; }
  bool inWater() const { return inWater_; }
  std::string_view targetTag() const { return targetTag_; }

 protected:
  eng::Rigidbody* body() const { return body_.get(); }
  /// The nearest object carrying the target tag, or nullptr.
  const eng::GameObject* FindTarget() const;
  /// Redraws the drift once its time runs out, held 1 to 4 s divided by divide.
  void Drift(int divide);
  void RestartDrift() { driftTime_ = 0; }
  /// Drops through a one-way platform up to 5 units below while headingY points below -0.5.
  void PassPlatforms(float headingY);
  /// "Move_R" when x > 0 (or x == 0 with rightAtZero), else "Move_L".
  void FaceBy(float x, bool rightAtZero);
  void Show(std::string_view state) { picture_.Show(state); }
  /// Adds a push to the accumulated one, x within ±30 and y within -30..3.
  void AccumulatePush(eng::Vec2 force);
  /// The push fades by 8 × the frame time of the way to zero.
  void DecayPush(float seconds);
  /// 0.7 in water, 1 outside, as of this physics step.
  float UpdateWaterFactor();
  float waterFactor() const { return waterFactor_; }
  void KeepInRange(eng::Rigidbody& body);

  eng::Vec2 intent_;
  eng::Vec2 push_;
  bool inWater_ = false;

 private:
  eng::Ref<eng::Rigidbody> body_;
  eng::Ref<eng::Collider> collider_;
  Picture picture_;
  std::string_view targetTag_;
  float driftTime_ = 0;
  float waterFactor_ = 1;
  std::vector<eng::Ref<eng::Collider>> passedPlatforms_;  // switched off by this enemy, still off
};

}  // namespace game
