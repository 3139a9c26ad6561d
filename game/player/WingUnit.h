#pragma once
// The wings on the player: while the player movement says "Fly" (jump held in the air after the
// jump boost), each physics step pushes the player up with power × 5 until the flight time runs
// out; standing on ground refills it. The wing animation follows: "Fly_R"/"Fly_L" while pushing,
// "Rest_R"/"Rest_L" otherwise. The movement writes the three static fields each frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DataAsset.h"
#include "game/player/Wing.h"
#include "game/player/animation/AnimationSprite.h"

namespace game {

class WingUnit : public eng::Component {
 public:
  static constexpr const char* kDefaultWing = "Reaper's Wing";
  static constexpr float kForcePerPower = 5;

  static inline std::string state = "Rest";  // "Fly" or "Rest"
  static inline bool isRight = true;
  static inline bool Landed = false;

  /// At rest, facing right, in the air: what the wings show before any player moves.
  static void StartNewRun() {
    state = "Rest";
    isRight = true;
    Landed = false;
  }

  AssetRef<Wing> wing;
  float power = 0, glindTime = 0;  // copied from the worn wing
  eng::Ref<AnimationSprite> aniSp;  // designer-set: the wings' animator

  /// Wears "Reaper's Wing" and takes the parent's (the player's) body.
  void start() override;
  void fixedUpdate() override;
  /// Wears a wing: its power and flight time, its animations. An empty one leaves the wings
  /// without lift, keeping the look they have.
  void SetWing(const AssetRef<Wing>& worn);
  float FlightTimeLeft() const { return flightTimeLeft_; }

 private:
  eng::Ref<eng::Rigidbody> body_;
  float flightTimeLeft_ = 0;  // seconds
};

}  // namespace game
