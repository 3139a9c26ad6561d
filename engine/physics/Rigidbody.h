#pragma once
// A rigid body: its object (and the colliders on it and its children) move under physics.
//
// A dynamic body whose colliders are all triggers cannot push or be pushed, so the world moves
// it itself (velocity, gravity × gravityScale, forces, drag; the same integration as Box2D)
// and finds its overlaps with queries each step instead of giving Box2D a sensor body, which
// is far cheaper for many small projectiles. Contact calls and this interface are the same
// either way; isHandMoved() tells which way a body is simulated.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Collider;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class Rigidbody : public Component {
 public:
  BodyType bodyType() const { return type_; }
  void setBodyType(BodyType type);

  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  /// The body's world position; setting it moves the body and its object at once.
  Vec2 position() const;
  void setPosition(Vec2 position);
  float rotation() const;
  void setRotation(float degrees);

  void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void addTorque(float torque, ForceMode mode = ForceMode::Force);

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  /// Mass from the colliders' densities unless set (set 0 to go back to that).
  float mass() const;
  void setMass(float mass);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  float linearDrag() const { return linearDrag_; }
  void setLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  /// A body that is not simulated stays where it is and touches nothing.
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);

  bool isSleeping() const;
  void wakeUp();
  void sleep();
  bool isHandMoved() const { return handMoved_; }
  const std::vector<Collider*>& attachedColliders() const { return colliders_; }

  void onEnable() override;
  void onDisable() override;
  /// Its object was placed: the body goes there now and wakes (a resting body would hover).
  void onMoved() override;

 private:
  friend class PhysicsWorld;

  BodyType type_ = BodyType::Dynamic;
  float gravityScale_ = 1;
  float massOverride_ = 0;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;

  // State kept while the body is not in Box2D (hand-moved, or not yet in a world).
  Vec2 velocity_;
  float angularVelocity_ = 0;  // degrees per second
  Vec2 force_;
  float torque_ = 0;
  float handMass_ = 1, handInertia_ = 0;
  Vec2 sweepFrom_, sweepTo_;  // hand-moved bodies: the last step's move, tested for what it crossed
  bool swept_ = false;

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  bool handMoved_ = false;
  bool switching_ = false;
  std::vector<Collider*> colliders_;
  int listIndex_ = -1;
  Vec2 syncedPosition_;
  float syncedRotation_ = 0;

  struct Touch {
    Ref<Collider> own, other;
    std::uint32_t stamp;
    bool fresh;
  };
  std::vector<Touch> touching_;  // hand-moved bodies: overlaps found by the last step
};

}  // namespace eng
