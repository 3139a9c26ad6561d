#pragma once
// What a coin and a medicine share: placed in the stage (lies still, takeable at once) or dropped
// by an enemy (pops up with a small sideways drift on its first frame and waits a second, which
// its sensor keeps). Only the player takes it, once: the kind says what taking it does, then the
// pickup is gone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LootPickup.h"

namespace eng {
class Collider;
}  // namespace eng

namespace game {

class LaunchedPickup : public eng::Component, public LootPickup {
 public:
  static constexpr float kLaunch = 5;  // the upward impulse; the sideways one is up to half of it

  bool Placed = false;
  eng::Ref<eng::Rigidbody> r;

  bool isPlaced() const { return Placed; }
  void start() override;
  /// Called by the sensor for each physics step another collider stays in it.
  void Pick(eng::Collider& collision);

 protected:
  /// What the player gains; the pickup is removed right after.
  virtual void Take(eng::GameObject& player) = 0;
};

}  // namespace game
