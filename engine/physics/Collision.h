#pragma once
// What a collision contact call receives: the other side of the pair and where they touch.
#include <array>

#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  Collider* collider = nullptr;     // the other collider
  Collider* ownCollider = nullptr;  // the receiver's collider in this pair
  GameObject* gameObject = nullptr; // the other collider's object
  Rigidbody* rigidbody = nullptr;   // the other collider's body, if any
  Vec2 normal;                      // from the other collider toward the receiver
  Vec2 relativeVelocity;            // the other's velocity minus the receiver's
  std::array<Vec2, 2> points{};     // world contact points (none on exit)
  int pointCount = 0;

  /// The first contact point, or the other collider's object position when there is none.
  Vec2 point() const;
};

}  // namespace eng
