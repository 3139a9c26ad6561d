#pragma once
// Wanders quickly, bounces off walls, and charges a near target with a continuous force, its
// body turned along its flight. Each frame a 1-unit ray along its velocity against ground and
// water finds a wall to bounce off (Reflection), unless `ignoreObject`; a `FlyingHeight` ray
// down finds the ground, and with none below (and not `ignoreObject`) it sinks at 0.2. Hunting
// (a target strictly closer than `FightDistance`) it heads straight at the target; otherwise
// it drifts, redrawn every 0.25 to 1 s. Each physics step, hunting or with no target at all, the
// force intent × `MoveSpeed` accelerates it; with a target out of range its velocity is the
// intent × `MoveSpeed` plus the felt push. Its speed never exceeds `MoveSpeed` (70 % in water).
#include <optional>

#include "engine/physics/PhysicsTypes.h"
#include "game/enemies/EnemyMotion.h"

namespace game {

class BotFly : public EnemyMotion {
 public:
  int FlyingHeight = 0;
  int FightDistance = 0;
  int MoveSpeed = 0;
  bool forwardRot = true;     // the body turns along its velocity
  bool ignoreObject = false;  // no wall bounce and no height keeping

  void update() override;
  void fixedUpdate() override;
  /// Charging (or with no target), an impulse of the push × (1 - stability), unclamped;
  /// otherwise the push accumulates as a flier's.
  void KnockBack(eng::Vec2 force) override;
  /// Mirrors the intent (wandering) or the body's velocity (charging) about the normal of the
  /// wall the forward ray met.
  void Reflection();

  float targetDistance() const { return targetDistance_; }

 private:
  bool Charging() const { return targetDistance_ < static_cast<float>(FightDistance); }
  void Turn(eng::Vec2 velocity);

  std::optional<eng::RaycastHit> forwardHit_;
  float targetDistance_ = 0;
};

}  // namespace game
