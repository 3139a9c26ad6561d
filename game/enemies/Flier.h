#pragma once
// Flies at its cruising height and straight at a target that comes near. Each frame three rays
// look down: `FlyingHeight` and 1.5 × `FlyingHeight` against ground and water, 1 unit against
// water only. Hunting (a target strictly closer than `FightDistance`) is the kind's own (Hunt);
// otherwise it drifts, sinking at 0.2 with nothing within 1.5 × `FlyingHeight` below and
// climbing at 0.2 with something within `FlyingHeight`, keeping the drift's own vertical part in
// between. Over water it never heads down, hunting or not. Each physics step its velocity is the
// intent × `MoveSpeed` plus the share of the push that `stability` lets through, 70 % in water.
#include "game/enemies/EnemyMotion.h"

namespace game {

class Flier : public EnemyMotion {
 public:
  int FlyingHeight = 0;   // cruising height above ground or water, world units
  int FightDistance = 0;  // hunting radius
  int MoveSpeed = 0;      // world units per second for a unit intent

  void update() override;
  void fixedUpdate() override;
  /// Adds the push to the accumulated one, x within ±30 and y within -30..3.
  void KnockBack(eng::Vec2 force) override;

  /// The distance to the target this frame, 0 without one.
  float targetDistance() const { return targetDistance_; }

 protected:
  /// Sets the intent toward a target within `FightDistance`: straight at it.
  virtual void Hunt(const eng::GameObject& target, float seconds);

 private:
  struct Probes {
    bool low = false, high = false, water = false;
  };
  Probes Probe() const;

  float targetDistance_ = 0;
};

}  // namespace game
