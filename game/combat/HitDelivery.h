#pragma once
// The delivery of one hit: damage to whatever on the hit object can be hurt, and a push to
// the object whatever it is.
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/combat/Element.h"

namespace game {

class HitDelivery {
 public:
  static eng::Vec2 GetTriggerPosition(const eng::Collider& collider, eng::Vec2 origin);
  static eng::Vec2 GetCollisionPosition(const eng::Collision& collision);

  // One hit: the object's Damageable component (the player's, an enemy's, any other) takes the
  // damage, and every hit object receives "KnockBack" with the unit direction from origin to
  // the hit point times force. A hit on a collider (cast, trigger contact or collision) lands
  // on the object of the collider's body (the collider's own without a body), so a collider on
  // a child counts for its character however it was found.
  /// The hit point is the point of the collider nearest to origin.
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::RaycastHit& hit);
  /// Every entry is a hit of its own, in order.
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin,
                          std::span<const eng::RaycastHit> hits);
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::Collider& collider);
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::Collision& collision);
  /// Hits the object at its own position.
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, eng::GameObject& object);

  /// The push a character keeps from its hits: x within ±30, y within -30..3, so hits barely lift.
  static eng::Vec2 ClampPush(eng::Vec2 push);

 private:
  static void Hit(const IntMinMax& damage, float force, eng::Vec2 origin, eng::GameObject& object, eng::Vec2 point);
};

}  // namespace game
