#pragma once
// The shared combat helpers: distance and direction, the nearest-target search, the ballistic
// launch solver, the sides told by layer and tag, and the delivery of one hit (damage to the
// player or an enemy, a push to whatever was hit).
#include <span>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/combat/Element.h"
#include "game/core/Vocabulary.h"

namespace game {

class CommonClass {
 public:
  static float Distance(eng::Vec2 self, eng::Vec2 target);
  /// The unit vector from self to target; zero when they are no more than 0.00001 apart.
  static eng::Vec2 Direction(eng::Vec2 self, eng::Vec2 target);
  /// The launch velocity from point1 that lands on point2 when leaving at angle degrees above
  /// the horizontal, never faster than power; a straight shot at full power when no arc at
  /// that angle reaches; zero for a target straight above or below.
  static eng::Vec2 CalculateVelocity(eng::Vec2 point1, eng::Vec2 point2, int power, float angle);
  /// The nearest active object with the tag by distance in x, y and depth; of several at the
  /// same distance the last found. nullptr when none carries the tag.
  static eng::GameObject* Search_Target(const eng::GameObject* user, std::string_view target);

  static eng::Vec2 GetTriggerPosition(const eng::Collider& collider, eng::Vec2 origin);
  static eng::Vec2 GetCollisionPosition(const eng::Collision& collision);

  // One hit: "Player" loses hit points, "Enemy" goes to its EnemyHealth, and every hit object
  // receives "KnockBack" with the unit direction from origin to the hit point times force.
  // A hit on a collider (cast, trigger contact or collision) lands on the object of the
  // collider's body (the collider's own without a body), so a collider on a child counts for
  // its character however it was found.
  /// The hit point is the point of the collider nearest to origin.
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::RaycastHit& hit);
  /// Every entry is a hit of its own, in order.
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin,
                          std::span<const eng::RaycastHit> hits);
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::Collider& collider);
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::Collision& collision);
  /// Hits the object at its own position.
  static void ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, eng::GameObject& object);

  // Sides by layer: whom an object on that layer hunts and hurts, and what its shots are.
  // Unlisted layers give no tag ("") and layer 0.
  static std::string_view GetTargetTag(int yourLayer);
  static int GetTargetLayer(int yourLayer);
  static std::string_view GetBulletTag(int layer);
  static int GetBulletLayer(int layer);
  // Sides by tag: "Player" and "Ally" hunt "Enemy" on layer 7, "Enemy" hunts "Player" on 6.
  static std::string_view GetTargetTag(std::string_view yourTag);
  static int GetTargetLayer(std::string_view yourTag);

  /// Sets the layer of the object and of all its descendants, parent before children.
  static void SetLayerRecursively(eng::GameObject* object, int layer);

 private:
  static void Hit(const IntMinMax& damage, float force, eng::Vec2 origin, eng::GameObject& object, eng::Vec2 point);
};

}  // namespace game
