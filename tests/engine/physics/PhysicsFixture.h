/*
 * Builds a fresh engine and physics world for each test, and records contact calls as text that
 * tests can count or compare in order. Helpers create an object, place it and set its layer before
 * adding a body or collider, so physics parts start from the right place and layer. Tests then
 * advance time with step() and read the logs. The engine owns the world and the objects; the
 * pointers handed out are only borrowed.
 */
#pragma once
// A headless engine with a physics world and helpers to build bodies in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/physics/TilemapCollider.h"

namespace eng::test {

/// Writes every contact call it gets as "<kind> <other object>", e.g. "triggerEnter shot".
class ContactLog : public Component {
 public:
  std::vector<std::string> calls;
  // Entry i belongs to the i-th "collisionEnter" in calls, as both are added together. Each is a
  // copy, so it can be read after the call returns.
  std::vector<Collision> collisions;  // enter calls only
  void onTriggerEnter(Collider& o) override { add("triggerEnter", o); }
  void onTriggerStay(Collider& o) override { add("triggerStay", o); }
  void onTriggerExit(Collider& o) override { add("triggerExit", o); }
  void onCollisionEnter(const Collision& c) override {
    add("collisionEnter", *c.collider);
    collisions.push_back(c);
  }
  void onCollisionStay(const Collision& c) override { add("collisionStay", *c.collider); }
  void onCollisionExit(const Collision& c) override { add("collisionExit", *c.collider); }
  // Matches the whole text, so "triggerEnter a" does not count "triggerEnter a1".
  std::size_t count(const std::string& call) const {
    std::size_t n = 0;
    for (auto& c : calls) n += c == call;
    return n;
  }

 private:
  // The name is copied at once, so the entry stays readable after the other object is destroyed.
  void add(const char* kind, Collider& other) { calls.push_back(std::string(kind) + " " + other.gameObject().name()); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : engine(EngineConfig{true, 0.02, 1, {}}) {
    world = &engine.addSystem(std::make_unique<PhysicsWorld>());
  }

  /// One frame of 0.02 s: one physics step.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(0.02);
  }

  GameObject* object(const std::string& name, Vec2 position, int layer = 0) {
    GameObject* o = engine.createObject(name);
    o->setPosition(position);
    o->setLayer(layer);
    return o;
  }

  /// A static box (no Rigidbody).
  BoxCollider* wall(const std::string& name, Vec2 position, Vec2 size, int layer = 0) {
    auto* box = object(name, position, layer)->addComponent<BoxCollider>();
    box->setSize(size);
    return box;
  }

  Rigidbody* body(const std::string& name, Vec2 position, int layer = 0) {
    return object(name, position, layer)->addComponent<Rigidbody>();
  }

  template <class C>
  C* withCollider(Rigidbody* rb, bool trigger = false) {
    // The collider is added first and made a trigger afterwards, so it goes through setTrigger on
    // a live component.
    auto* c = rb->gameObject().addComponent<C>();
    c->setTrigger(trigger);
    return c;
  }

  ContactLog* logOn(GameObject& o) { return o.addComponent<ContactLog>(); }

  Engine engine;
  PhysicsWorld* world;
};

}  // namespace eng::test
