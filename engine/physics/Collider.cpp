/*
 * Ties a collider component to Box2D through PhysicsWorld. Enabling attaches it and disabling
 * detaches it; in between, the setters pass changes on. Friction, bounciness and density go
 * straight to the existing fixtures, while a new offset, shape or trigger flag has the world
 * rebuild the collider. The static helpers at the end map local points through a ShapeFrame into
 * Box2D shapes, and skip or clamp input too small or flat for Box2D.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

PhysicsWorld* worldOf(const Component& c) {
  PhysicsWorld* w = c.engine().get<PhysicsWorld>();
  // Static, so the warning appears once per run and not once per collider.
  static bool warned = false;
  if (w == nullptr && !warned) {
    warned = true;
    log::warn("physics: no PhysicsWorld system; colliders and bodies do nothing");
  }
  return w;
}

// Looks for two points far enough apart and a third one off the line through them. The cross
// product is twice the triangle's area: (0,0), (1,0), (2,0) give 0 and fail, while (0,0), (1,0),
// (0,1) give 1 and pass.
bool hasArea(const b2Vec2* p, int count) {
  const float slop = 0.5f * b2_linearSlop;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j) {
      b2Vec2 e = p[j] - p[i];
      // Box2D welds points closer than half the slop, so such a pair cannot count as an edge.
      if (e.LengthSquared() <= slop * slop) continue;
      for (int k = j + 1; k < count; ++k)
        if (std::fabs(b2Cross(e, p[k] - p[i])) > b2_linearSlop * b2_linearSlop) return true;
    }
  return false;
}

}  // namespace

void Collider::onEnable() {
  if (PhysicsWorld* w = worldOf(*this)) w->attachCollider(*this);
}

void Collider::onDisable() {
  if (world_ != nullptr) world_->detachCollider(*this);
}

void Collider::onDestroy() {
  if (PhysicsWorld* w = engine().get<PhysicsWorld>()) w->forgetCollider(*this);
}

void Collider::onLayerChanged() {
  if (world_ == nullptr) return;
  if (owner_ != nullptr && owner_->isHandMoved()) {  // read each step
    world_->noteHandLayers(*this);
    return;
  }
  world_->refilter(*this);
}

void Collider::followObject() {
  if (!ownsBody_ || body_ == nullptr) return;
  const GameObject& o = gameObject();
  // The compare avoids needless SetTransform calls; the synced pose must be updated with each one
  // or the check goes stale.
  if (o.position() == syncedPosition_ && o.rotation() == syncedRotation_) return;
  body_->SetTransform(toB2(o.position()), toB2Angle(o.rotation()));
  syncedPosition_ = o.position();
  syncedRotation_ = o.rotation();
}

void Collider::shapeChanged() {
  if (world_ != nullptr) world_->rebuildCollider(*this, true);
}

void Collider::setTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (world_ != nullptr) world_->rebuildCollider(*this, false);
}

void Collider::setFriction(float friction) {
  friction_ = friction;
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider::setDensity(float density) {
  density_ = std::max(density, 0.0f);
  for (b2Fixture* f : fixtures_) f->SetDensity(density_);
  // SetDensity does not update a Box2D body's mass by itself, so the owner's mass has to be
  // applied again.
  if (owner_ != nullptr && world_ != nullptr) world_->applyMass(*owner_);
}

void Collider::setOffset(Vec2 offset) {
  offset_ = offset;
  shapeChanged();
}

Rect Collider::bounds() const {
  b2AABB total;
  bool any = false;
  auto add = [&](const b2Shape& shape, const b2Transform& xf) {
    // A shape such as a chain has one child per edge, and each has its own box.
    for (int k = 0; k < shape.GetChildCount(); ++k) {
      b2AABB box;
      shape.ComputeAABB(&box, xf, k);
      // A default b2AABB is uninitialised, so the first box is copied and only later ones are
      // combined.
      if (any) total.Combine(box);
      else total = box, any = true;
    }
  };
  for (const b2Fixture* f : fixtures_) add(*f->GetShape(), f->GetBody()->GetTransform());
  if (owner_ != nullptr && owner_->isHandMoved())
    for (const ColliderShape& s : shapes_) add(*s.shape, poseOf(owner_->gameObject()));
  if (!any) {
    Vec2 p = gameObject().position();
    return {p.x, p.y, 0, 0};
  }
  return Rect::fromMinMax(fromB2(total.lowerBound), fromB2(total.upperBound));
}

Vec2 Collider::closestPoint(Vec2 point) const {
  return world_ != nullptr ? world_->closestPoint(*this, point) : gameObject().position();
}

void Collider::addPolygon(const ShapeFrame& frame, const Vec2* points, int count, ShapeList& out) {
  // Checked before mapping, because the array below has room for only b2_maxPolygonVertices
  // points.
  if (count < 3 || count > b2_maxPolygonVertices) {
    log::warn("physics: a polygon needs 3 to ", b2_maxPolygonVertices, " points, got ", count);
    return;
  }
  b2Vec2 mapped[b2_maxPolygonVertices];
  for (int i = 0; i < count; ++i) mapped[i] = toB2(frame.map(points[i]));
  // Box2D asserts on outlines without area (points in a line or welded together).
  if (!hasArea(mapped, count)) {
    log::warn("physics: polygon outline has no area; skipped");
    return;
  }
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(mapped, count);
  out.push_back({std::move(shape), -1});
}

void Collider::addCircle(const ShapeFrame& frame, Vec2 center, float radius, ShapeList& out) {
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p = toB2(frame.map(center));
  // The larger axis scale applies: radius 0.5 under scales 2 and 3 becomes 1.5. The lower limit
  // keeps a zero or negative radius from reaching Box2D.
  shape->m_radius = std::max(radius * frame.radiusScale(), b2_linearSlop);
  out.push_back({std::move(shape), -1});
}

void Collider::addEdge(const ShapeFrame& frame, Vec2 a, Vec2 b, ShapeList& out, int layer) {
  b2Vec2 pa = toB2(frame.map(a)), pb = toB2(frame.map(b));
  // Edges no longer than the slop after mapping are left out without a warning, so a scaled-down
  // outline can yield fewer shapes than it has segments.
  if (b2DistanceSquared(pa, pb) <= b2_linearSlop * b2_linearSlop) return;
  auto shape = std::make_unique<b2EdgeShape>();
  shape->SetTwoSided(pa, pb);
  out.push_back({std::move(shape), layer});
}

}  // namespace eng
