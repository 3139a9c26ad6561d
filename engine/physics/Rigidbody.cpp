/*
 * Sends each motion property to the Box2D body while one exists and otherwise keeps it in the
 * component's own fields, so callers use the same calls for either kind of body. Enabling hands
 * the component to the PhysicsWorld, and disabling takes it out again through world_. Drag,
 * gravity scale and frozen rotation are stored first and then passed on, while a velocity is
 * written to just one of the two places. Angles are degrees on this side and radians in Box2D.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void Rigidbody::onEnable() {
  if (PhysicsWorld* w = engine().get<PhysicsWorld>()) w->addBody(*this);
}

void Rigidbody::onDisable() {
  if (world_ != nullptr) world_->removeBody(*this);
}

void Rigidbody::setBodyType(BodyType type) {
  if (type == type_) return;
  type_ = type;
  if (body_ != nullptr) {
    body_->SetType(type == BodyType::Dynamic ? b2_dynamicBody
                   : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody);
  }
  if (world_ != nullptr) {
    world_->refreshBody(*this);
    // Box2D recomputes a body's mass from its fixtures when the type changes, so a mass set by
    // hand has to be applied after that.
    world_->applyMass(*this);
  }
}

Vec2 Rigidbody::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(Vec2 velocity) {
  if (body_) body_->SetLinearVelocity(toB2(velocity));
  else velocity_ = velocity;
}

float Rigidbody::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(toB2Angle(degreesPerSecond));
  else angularVelocity_ = degreesPerSecond;
}

Vec2 Rigidbody::position() const { return body_ ? fromB2(body_->GetPosition()) : gameObject().position(); }

// Only the object is placed here; the body follows in onMoved().
void Rigidbody::setPosition(Vec2 position) { gameObject().setPosition(position); }

void Rigidbody::onMoved() {
  if (body_ == nullptr) return;
  const Vec2 at = gameObject().position();
  if (at == syncedPosition_) return;  // placed where it is: a resting body may go on resting
  body_->SetTransform(toB2(at), body_->GetAngle());
  body_->SetAwake(true);
  // Remembers where body and object agree, which the early return above compares with.
  syncedPosition_ = at;
}

float Rigidbody::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : gameObject().rotation(); }

void Rigidbody::setRotation(float degrees) {
  gameObject().setRotation(degrees);
  if (body_ == nullptr) return;
  // Keeps the body's own position, so turning it does not also move it.
  body_->SetTransform(body_->GetPosition(), toB2Angle(degrees));
  syncedRotation_ = gameObject().rotation();
}

void Rigidbody::addForce(Vec2 force, ForceMode mode) {
  if (body_ != nullptr) {
    if (mode == ForceMode::Force) body_->ApplyForceToCenter(toB2(force), true);
    else body_->ApplyLinearImpulseToCenter(toB2(force), true);
  } else if (mode == ForceMode::Force) {
    force_ += force;
  } else {
    // An impulse acts at once: 6 on a mass of 2 adds 3 to the velocity.
    velocity_ += force / (handMoved_ ? handMass_ : mass());
  }
}

void Rigidbody::addTorque(float torque, ForceMode mode) {
  if (body_ != nullptr) {
    if (mode == ForceMode::Force) body_->ApplyTorque(b2Finite(torque), true);
    else body_->ApplyAngularImpulse(b2Finite(torque), true);
  } else if (mode == ForceMode::Force) {
    torque_ += torque;
  } else if (handInertia_ > 0 && !freezeRotation_) {
    // Without inertia an impulse has no effect. The quotient is in radians: 1 / 2 becomes about
    // 28.6 degrees per second.
    angularVelocity_ += torque / handInertia_ * kRadToDeg;
  }
}

void Rigidbody::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(b2Finite(scale));
}

float Rigidbody::mass() const {
  // Box2D gives static and kinematic bodies a mass of 0; the fallback keeps the result positive,
  // so callers can divide by it.
  if (body_ != nullptr) return body_->GetMass() > 0 ? body_->GetMass() : (massOverride_ > 0 ? massOverride_ : 1);
  if (handMoved_) return handMass_;
  return massOverride_ > 0 ? massOverride_ : 1;
}

void Rigidbody::setMass(float mass) {
  // Zero, negative and NaN masses all end as 0, which means no override.
  massOverride_ = mass > 0 ? mass : 0;
  if (world_ != nullptr) world_->applyMass(*this);
}

void Rigidbody::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

void Rigidbody::setLinearDrag(float drag) {
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(b2Finite(drag));
}

void Rigidbody::setAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(b2Finite(drag));
}

void Rigidbody::setSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  if (body_ != nullptr) body_->SetEnabled(simulated);  // ends its contacts: exits are queued
  if (world_ != nullptr) world_->simulatedChanged(*this);
}

// A body without a b2Body, such as a hand-moved one, reports that it is awake.
bool Rigidbody::isSleeping() const { return body_ != nullptr && !body_->IsAwake(); }

void Rigidbody::wakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody::sleep() {
  if (body_) body_->SetAwake(false);
}

}  // namespace eng
