#pragma once
// Whatever can be hurt (the player, enemies, allies, breakable things) implements this on the
// component that holds its hit points, on the object that owns its body: a delivered hit finds
// it there, whatever the object's tag.
#include "engine/core/Math.h"
#include "game/combat/Element.h"

namespace game {

class Damageable {
 public:
  /// One hit of the damage range in its element, shown at the hit point.
  virtual void Damage(const IntMinMax& damage, eng::Vec2 point) = 0;
  /// Restores hit points, shown at the object's own position.
  virtual void Heal(int volume) = 0;
  virtual int GetHP() const = 0;
  virtual int GetMax() const = 0;

 protected:
  ~Damageable() = default;
};

}  // namespace game
