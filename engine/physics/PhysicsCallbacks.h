#pragma once
// Box2D's callbacks, forwarded to the world. They only record: nothing here calls game code.
#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

class PhysicsWorld::Callbacks : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Callbacks(PhysicsWorld& world) : world_(world) {}
  void BeginContact(b2Contact* contact) override { world_.beginContact(contact); }
  void EndContact(b2Contact* contact) override { world_.endContact(contact); }
  void PreSolve(b2Contact* contact, const b2Manifold*) override { world_.preSolve(contact); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return b2ContactFilter::ShouldCollide(a, b) && world_.shouldCollide(a, b);
  }

 private:
  PhysicsWorld& world_;
};

}  // namespace eng
