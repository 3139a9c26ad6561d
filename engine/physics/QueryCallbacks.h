#pragma once
// Adapters that let a lambda answer Box2D's queries, and an object's pose as Box2D sees it;
// shared by the world's source files.
#include <box2d/box2d.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

inline b2Transform poseOf(const GameObject& object) {
  return b2Transform(toB2(object.position()), b2Rot(toB2Angle(object.rotation())));
}

/// Each fixture of the world's broad phase that a box query meets; return false to stop.
template <class F>
struct FixtureQuery : b2QueryCallback {
  explicit FixtureQuery(F fn) : f(std::move(fn)) {}
  bool ReportFixture(b2Fixture* fixture) override { return f(fixture); }
  F f;
};

/// Each proxy of a b2DynamicTree that a box query or a ray cast meets.
template <class F>
struct TreeVisit {
  F f;
  bool QueryCallback(int id) { return f(id); }
  float RayCastCallback(const b2RayCastInput& in, int id) { return f(in, id); }
};

}  // namespace eng
