#pragma once
// Swims toward its target inside water and leaps out of it. In water it hunts a target strictly
// closer than `Distance` or drifts; out of water it keeps its last intent (drifting only with no
// target at all). Its swimming direction eases toward the intent in water, and toward its own
// heading out of it, by `Speed` × the frame time of the way. In water its velocity is that
// direction × `Speed` plus the felt push, without gravity; out of water gravity pulls it and the
// push adds to its velocity. Splashing in, it keeps its heading; leaving the water, it leaps
// toward its intent at speed 10.
#include "game/enemies/EnemyMotion.h"

namespace game {

class Fish : public EnemyMotion {
 public:
  int Speed = 3;      // swimming speed, also the turning rate of the swimming direction
  int Distance = 10;  // hunting radius inside water

  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  /// Adds the push to the accumulated one, x within ±30 and y within -30..3.
  void KnockBack(eng::Vec2 force) override;

  /// The swimming direction actually used.
  eng::Vec2 heading() const { return heading_; }

 private:
  eng::Vec2 Heading() const;

  eng::Vec2 heading_;
};

}  // namespace game
