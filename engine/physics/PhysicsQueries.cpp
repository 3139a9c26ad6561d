// Ray casts, circle overlaps and casts, point tests and closest points, over both Box2D's
// fixtures and the shapes of hand-moved bodies.
#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeTests.h"

namespace eng {
namespace {

constexpr float kLongestCast = 10000;  // "no limit" casts stop this far away

struct Cast {
  b2Vec2 from, to;
  float length;
};

// Gives nothing for a direction that normalizes to zero, or for a negative or NaN distance, which
// the negated test catches. Direction (3, 4) with distance 10 ends at origin + (6, 8).
std::optional<Cast> castOf(Vec2 origin, Vec2 direction, float distance) {
  Vec2 dir = direction.normalized();
  if (dir == Vec2{} || !(distance >= 0)) return std::nullopt;
  float length = std::min(distance, kLongestCast);
  return Cast{toB2(origin), toB2(origin + dir * length), length};
}

/// One shape child met by a query, wherever it lives.
struct ShapeRef {
  Collider* collider;
  const b2Shape* shape;
  int child;
  // Held by value, because the pose of a hand-moved shape is computed on the spot.
  b2Transform xf;
};

/// Keeps the nearest hit per collider.
void keepNearest(std::vector<RaycastHit>& hits, const RaycastHit& hit) {
  // A collider can be met once for each of its shapes. Fractions 0.6 and then 0.2 leave 0.2; on a
  // tie the first hit stays.
  for (RaycastHit& h : hits)
    if (h.collider == hit.collider) {
      if (hit.fraction < h.fraction) h = hit;
      return;
    }
  hits.push_back(hit);
}

// The hits share one cast, so order by fraction is order by distance. Ties may come out in any
// order, as std::sort is not stable.
void sortByDistance(std::vector<RaycastHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.fraction < b.fraction; });
}

}  // namespace

// The category is 16 bits wide, so higher bits of the mask have no effect.
bool PhysicsWorld::passes(std::uint16_t category, std::uint32_t mask, bool sensor) const {
  return (category & mask) != 0 && (!sensor || queriesHitTriggers_);
}

// Visits can repeat: Box2D reports a fixture for each child whose box is met, and each report
// walks the children again. Visitors must cope with that and do the exact shape test themselves.
template <class Visit>
void PhysicsWorld::forEachShapeIn(const b2AABB& box, std::uint32_t mask, Visit visit) const {
  FixtureQuery fixtures([&](b2Fixture* f) {
    auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
    if (!passes(f->GetFilterData().categoryBits, mask, f->IsSensor())) return true;
    const b2Shape& shape = *f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int k = 0; k < shape.GetChildCount(); ++k) {
      b2AABB childBox;
      shape.ComputeAABB(&childBox, xf, k);
      // The tree's boxes are enlarged and the report names a whole fixture, so each child's tight
      // box is checked to weed out distant pieces.
      if (b2TestOverlap(box, childBox)) visit(ShapeRef{c, &shape, k, xf});
    }
    return true;
  });
  world_->QueryAABB(&fixtures, box);
  TreeVisit hands{[&](int id) {
    auto* p = static_cast<Collider::Proxy*>(handTree_.GetUserData(id));
    Collider* c = p->collider;
    const ColliderShape& s = c->shapes_[static_cast<std::size_t>(p->shape)];
    int layer = s.layer >= 0 ? s.layer : c->gameObject().layer();
    // Hand-moved shapes belong to triggers and are passed as sensors, so with queriesHitTriggers_
    // off none is visited.
    if (c->owner_->simulated() && passes(static_cast<std::uint16_t>(layerBit(layer)), mask, true))
      visit(ShapeRef{c, s.shape.get(), p->child, poseOf(c->owner_->gameObject())});
    return true;
  }};
  if (handTreeMayHold(mask)) handTree_.Query(&hands, box);
}


// The offer callback answers in Box2D's terms: a fraction shortens the ray to that point, 0 ends
// the pass and 1 lets it run on.
template <class Offer>
void PhysicsWorld::castRayThrough(b2Vec2 from, b2Vec2 to, std::uint32_t mask, Offer offer) const {
  struct FixtureRay : b2RayCastCallback {
    FixtureRay(const PhysicsWorld& w, std::uint32_t m, Offer& o) : world(w), mask(m), offer(o) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
      // -1 makes Box2D ignore the fixture and leave the ray's length as it is.
      if (!world.passes(f->GetFilterData().categoryBits, mask, f->IsSensor())) return -1;
      return offer(c, point, normal, fraction);
    }
    const PhysicsWorld& world;
    std::uint32_t mask;
    Offer& offer;
  } fixtures(*this, mask, offer);
  world_->RayCast(&fixtures, from, to);

  // This pass starts at full length again, whatever the first one found, so offer may receive hits
  // beyond its best and has to compare.
  b2RayCastInput input{from, to, 1};
  TreeVisit hands{[&](const b2RayCastInput& in, int id) -> float {
    auto* p = static_cast<Collider::Proxy*>(handTree_.GetUserData(id));
    Collider* c = p->collider;
    const ColliderShape& s = c->shapes_[static_cast<std::size_t>(p->shape)];
    int layer = s.layer >= 0 ? s.layer : c->gameObject().layer();
    if (!c->owner_->simulated() || !passes(static_cast<std::uint16_t>(layerBit(layer)), mask, true))
      return in.maxFraction;
    b2RayCastOutput out;
    if (!s.shape->RayCast(&out, in, poseOf(c->owner_->gameObject()), p->child)) return in.maxFraction;
    float keep = offer(c, in.p1 + out.fraction * (in.p2 - in.p1), out.normal, out.fraction);
    // Handing back the current limit leaves the ray as it is; a plain 1 could stretch one already
    // shortened.
    return keep >= 1 ? in.maxFraction : keep;
  }};
  if (handTreeMayHold(mask)) handTree_.RayCast(&hands, input);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 std::uint32_t mask) const {
  std::vector<RaycastHit> hits;
  auto cast = castOf(origin, direction, distance);
  if (!cast) return hits;
  auto hit = [&](Collider* c, b2Vec2 point, b2Vec2 normal, float fraction) {
    keepNearest(hits, {c, fromB2(point), fromB2(normal), fraction * cast->length, fraction});
  };
  // Box2D's ray test misses a circle or polygon that the ray starts inside, so a point test finds
  // those and enters them at distance 0, facing back along the ray.
  if (queriesStartInColliders_)
    for (Collider* inside : overlapPointAll(origin, mask)) hit(inside, toB2(origin), toB2(-direction.normalized()), 0);
  castRayThrough(cast->from, cast->to, mask, [&](Collider* c, b2Vec2 p, b2Vec2 n, float f) {
    hit(c, p, n, f);
    // Keeps the ray at full length, so colliders behind this one are still reported.
    return 1.0f;
  });
  sortByDistance(hits);
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                std::uint32_t mask) const {
  auto cast = castOf(origin, direction, distance);
  if (!cast) return std::nullopt;
  if (queriesStartInColliders_)
    if (Collider* inside = overlapPoint(origin, mask)) return RaycastHit{inside, origin, -direction.normalized(), 0, 0};
  std::optional<RaycastHit> best;
  castRayThrough(cast->from, cast->to, mask, [&](Collider* c, b2Vec2 p, b2Vec2 n, float f) {
    // Hits come in no set order and from two passes: after a fixture at 0.4, a hand-moved shape at
    // 0.7 is refused here.
    if (!best || f < best->fraction) best = RaycastHit{c, fromB2(p), fromB2(n), f * cast->length, f};
    return f;  // only nearer hits matter from here on
  });
  return best;
}

std::vector<Collider*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, std::uint32_t mask) const {
  std::vector<Collider*> found;
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform at(toB2(center), b2Rot(0));
  b2AABB box;
  circle.ComputeAABB(&box, at, 0);
  forEachShapeIn(box, mask, [&](const ShapeRef& s) {
    // Tested before the exact overlap, so further shapes of a collider already found cost little.
    if (std::find(found.begin(), found.end(), s.collider) != found.end()) return;
    if (shapesOverlap(circle, 0, at, *s.shape, s.child, s.xf)) found.push_back(s.collider);
  });
  return found;
}

std::vector<RaycastHit> PhysicsWorld::circleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                    std::uint32_t mask) const {
  std::vector<RaycastHit> hits;
  auto cast = castOf(origin, direction, distance);
  if (!cast) return hits;
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform start(cast->from, b2Rot(0));
  b2AABB box, end;
  circle.ComputeAABB(&box, start, 0);
  circle.ComputeAABB(&end, b2Transform(cast->to, b2Rot(0)), 0);
  // The box around the start and end circles covers the whole sweep, so no shape on the way is
  // left out.
  box.Combine(end);
  b2Vec2 dir = cast->to - cast->from;
  dir.Normalize();
  forEachShapeIn(box, mask, [&](const ShapeRef& s) {
    // A shape overlapped at the start is reported at distance 0 whatever queriesStartInColliders_
    // says, with its point closest to the centre and a normal against the cast.
    if (shapesOverlap(circle, 0, start, *s.shape, s.child, s.xf)) {
      b2Vec2 p = closestPointOn(*s.shape, s.child, s.xf, cast->from);
      keepNearest(hits, {s.collider, fromB2(p), fromB2(-dir), 0, 0});
      return;
    }
    b2ShapeCastInput in;
    // A is the target at rest, B the circle moved by translationB. Lambda is the share of that
    // movement done at first touch: 0.3 on a length of 10 gives distance 3.
    in.proxyA.Set(s.shape, s.child);
    in.proxyB.Set(&circle, 0);
    in.transformA = s.xf;
    in.transformB = start;
    in.translationB = cast->to - cast->from;
    b2ShapeCastOutput out;
    if (b2ShapeCast(&out, &in) && out.lambda <= 1)
      keepNearest(hits, {s.collider, fromB2(out.point), fromB2(out.normal), out.lambda * cast->length, out.lambda});
  });
  sortByDistance(hits);
  return hits;
}

// Where several colliders cover the point, the first found wins: fixtures, then hand-moved shapes,
// then area colliders, with no ranking by depth.
Collider* PhysicsWorld::overlapPoint(Vec2 point, std::uint32_t mask) const {
  std::vector<Collider*> all = overlapPointAll(point, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> PhysicsWorld::overlapPointAll(Vec2 point, std::uint32_t mask) const {
  std::vector<Collider*> found;
  b2Vec2 p = toB2(point);
  b2AABB box{p, p};
  auto add = [&](Collider* c) {
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
  };
  forEachShapeIn(box, mask, [&](const ShapeRef& s) {
    if (s.shape->TestPoint(s.xf, p)) add(s.collider);
  });
  // Area colliders are asked through fillsPoint, under their object's layer; add drops those a
  // shape test already found.
  for (Collider* c : areaColliders_)
    if (passes(static_cast<std::uint16_t>(layerBit(c->gameObject().layer())), mask, c->isTrigger()) &&
        c->fillsPoint(point))
      add(c);
  return found;
}

Vec2 PhysicsWorld::closestPoint(const Collider& collider, Vec2 point) const {
  if (!collider.inWorld()) return collider.gameObject().position();
  b2Vec2 p = toB2(point);
  b2Vec2 best = p;
  // -1 stands for nothing found yet, as squared distances are not negative. If no shape is
  // considered, the given point comes back unchanged.
  float bestDistance = -1;
  auto consider = [&](const b2Shape& shape, const b2Transform& xf) {
    for (int k = 0; k < shape.GetChildCount(); ++k) {
      b2Vec2 q = closestPointOn(shape, k, xf, p);
      float d = b2DistanceSquared(p, q);
      // Squared distances order the same as real ones: 9 and then 4 keeps the second point, and a
      // tie keeps the first.
      if (bestDistance < 0 || d < bestDistance) best = q, bestDistance = d;
    }
  };
  for (const b2Fixture* f : collider.fixtures_) consider(*f->GetShape(), f->GetBody()->GetTransform());
  // Shapes of a hand-moved body are placed by its object's current pose, where fixtures use their
  // Box2D body's.
  if (collider.owner_ != nullptr && collider.owner_->isHandMoved()) {
    b2Transform xf = poseOf(collider.owner_->gameObject());
    for (const ColliderShape& s : collider.shapes_) consider(*s.shape, xf);
  }
  return fromB2(best);
}

}  // namespace eng
