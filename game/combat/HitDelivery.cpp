/*
 * Delivers a hit to whatever can be hurt, and pushes the object either way. The ApplyDamage
 * overloads differ in how they find the object and the hit point, then all meet in Hit. No state
 * is kept, so each call is a complete hit.
 */
#include "game/combat/HitDelivery.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Damageable.h"
#include "game/combat/Targeting.h"

namespace game {
namespace {

/// The object a hit on a collider lands on, whichever way it was found: the object of the
/// collider's body, or the collider's own without one.
eng::GameObject& hitObject(const eng::Collider& collider) {
  const eng::Rigidbody* body = collider.attachedRigidbody();
  return body ? body->gameObject() : collider.gameObject();
}

}  // namespace

eng::Vec2 HitDelivery::GetTriggerPosition(const eng::Collider& collider, eng::Vec2 origin) {
  return collider.closestPoint(origin);
}

eng::Vec2 HitDelivery::GetCollisionPosition(const eng::Collision& collision) { return collision.point(); }

void HitDelivery::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::RaycastHit& hit) {
  // A cast that met nothing carries no collider and has no effect.
  if (hit.collider == nullptr) return;
  Hit(damage, force, origin, hitObject(*hit.collider), GetTriggerPosition(*hit.collider, origin));
}

void HitDelivery::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin,
                              std::span<const eng::RaycastHit> hits) {
  // Two colliders of the same body in the span give two hits, each with its own point and push.
  for (const eng::RaycastHit& hit : hits) ApplyDamage(damage, force, origin, hit);
}

void HitDelivery::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::Collider& collider) {
  Hit(damage, force, origin, hitObject(collider), GetTriggerPosition(collider, origin));
}

void HitDelivery::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin,
                              const eng::Collision& collision) {
  if (collision.collider == nullptr) return;
  // A collision brings its own contact point, so origin serves just for the push direction here.
  Hit(damage, force, origin, hitObject(*collision.collider), GetCollisionPosition(collision));
}

void HitDelivery::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, eng::GameObject& object) {
  Hit(damage, force, origin, object, object.position());
}

// The receiver is found by its Damageable interface, not by tag, so a new kind of target needs no
// change here.
void HitDelivery::Hit(const IntMinMax& damage, float force, eng::Vec2 origin, eng::GameObject& object,
                      eng::Vec2 point) {
  // Whatever cannot be hurt (an item, an enemy without health) is only pushed.
  if (auto* health = object.getComponent<Damageable>()) health->Damage(damage, point);
  // Comes after the damage, and is sent with a zero vector when origin and point coincide.
  object.sendMessage(&eng::Component::KnockBack, Targeting::Direction(origin, point) * force);
}

eng::Vec2 HitDelivery::ClampPush(eng::Vec2 push) {
  constexpr float kPushLimit = 30;
  constexpr float kLiftLimit = 3;
  // Up and down have separate limits: a push of (50, 10) becomes (30, 3), while (-40, -5) becomes
  // (-30, -5).
  return {std::clamp(push.x, -kPushLimit, kPushLimit), std::clamp(push.y, -kPushLimit, kLiftLimit)};
}

}  // namespace game
