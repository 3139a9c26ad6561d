// Dynamic bodies whose colliders are all triggers are moved here rather than by Box2D: they
// integrate like a Box2D body (velocity first, then position) and find their overlaps with
// queries against Box2D's tree and, where their layers meet, each other's.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeTests.h"

namespace eng {
namespace {

int layerOf(const Collider& c, const ColliderShape& s) { return s.layer >= 0 ? s.layer : c.gameObject().layer(); }

/// Each proxy of Box2D's broad phase that a box meets, with the fixture and child it stands for.
template <class F>
struct ProxyVisit {
  const b2BroadPhase& broadPhase;
  F f;
  bool QueryCallback(int id) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(id));
    f(*proxy->fixture, proxy->childIndex);
    return true;
  }
};

}  // namespace

void PhysicsWorld::buildProxies(Collider& collider) {
  b2Transform xf = poseOf(collider.owner_->gameObject());
  for (std::size_t s = 0; s < collider.shapes_.size(); ++s)
    for (int k = 0; k < collider.shapes_[s].shape->GetChildCount(); ++k)
      collider.proxies_.push_back({-1, static_cast<int>(s), k, &collider});
  for (Collider::Proxy& p : collider.proxies_) {
    b2AABB box;
    collider.shapes_[static_cast<std::size_t>(p.shape)].shape->ComputeAABB(&box, xf, p.child);
    p.id = handTree_.CreateProxy(box, &p);
  }
  handProxies_ += static_cast<int>(collider.proxies_.size());
  noteHandLayers(collider);
}

void PhysicsWorld::destroyProxies(Collider& collider) {
  for (const Collider::Proxy& p : collider.proxies_) handTree_.DestroyProxy(p.id);
  handProxies_ -= static_cast<int>(collider.proxies_.size());
  if (handProxies_ <= 0) handProxies_ = 0, handLayers_ = 0;
  collider.proxies_.clear();
}

void PhysicsWorld::noteHandLayers(const Collider& collider) {
  for (const ColliderShape& s : collider.shapes_)
    handLayers_ |= layerBit(s.layer >= 0 ? s.layer : collider.gameObject().layer());
}

void PhysicsWorld::integrate(Rigidbody& rb, float dt) {
  b2Vec2 v = toB2(rb.velocity_);
  v += dt * (rb.gravityScale_ * world_->GetGravity() + (1.0f / rb.handMass_) * toB2(rb.force_));
  v *= 1.0f / (1.0f + dt * rb.linearDrag_);
  float w = rb.angularVelocity_;
  if (rb.freezeRotation_) w = 0;
  else if (rb.handInertia_ > 0) w += dt * rb.torque_ / rb.handInertia_ * kRadToDeg;
  w *= 1.0f / (1.0f + dt * rb.angularDrag_);
  rb.velocity_ = fromB2(v);
  rb.angularVelocity_ = w;
  rb.force_ = {};
  rb.torque_ = 0;

  GameObject& o = rb.gameObject();
  rb.sweepFrom_ = o.position();
  o.setPositionFromPhysics(o.position() + rb.velocity_ * dt);
  rb.sweepTo_ = o.position();
  rb.swept_ = true;
  if (w != 0) o.setRotation(o.rotation() + w * dt);
  b2Transform xf = poseOf(o);
  b2Vec2 moved = dt * v;
  for (Collider* c : rb.colliders_)
    for (const Collider::Proxy& p : c->proxies_) {
      b2AABB box;
      c->shapes_[static_cast<std::size_t>(p.shape)].shape->ComputeAABB(&box, xf, p.child);
      handTree_.MoveProxy(p.id, box, moved);
    }
}

bool PhysicsWorld::projectilesMayMeet() const {
  std::uint32_t present = 0;
  for (const Rigidbody* rb : handBodies_)
    for (const Collider* c : rb->colliders_)
      for (const ColliderShape& s : c->shapes_) present |= layerBit(layerOf(*c, s));
  for (int a = 0; a < kLayerCount; ++a)
    if ((present & layerBit(a)) && (layerMasks_[a] & present)) return true;
  return false;
}

bool PhysicsWorld::meets(int layer, const b2Fixture& f) const {
  const b2Filter& filter = f.GetFilterData();
  return (filter.categoryBits & layerMasks_[layer]) && (filter.maskBits & layerBit(layer));
}

std::optional<b2RayCastInput> PhysicsWorld::sweptPath(const Rigidbody& rb) {
  if (!rb.swept_ || rb.gameObject().position() != rb.sweepTo_) return std::nullopt;
  if ((rb.sweepTo_ - rb.sweepFrom_).lengthSquared() < 1e-8f) return std::nullopt;
  b2RayCastInput path;
  path.p1 = toB2(rb.sweepFrom_);
  path.p2 = toB2(rb.sweepTo_);
  path.maxFraction = 1;
  return path;
}

// One shape of a hand-moved body against the world's fixtures: those it overlaps now, and,
// when a path is given, those the body's centre crossed on its way here. Between two steps a
// fast body can jump past a thin wall or a terrain outline that no overlap at either end would
// show, so what the path crossed counts as touched too, and is touched first. One query of the
// box around both serves the two tests.
void PhysicsWorld::touchWorld(Rigidbody& rb, Collider& own, const ShapeProbe& probe,
                              const std::optional<b2RayCastInput>& path) {
  crossedNow_.clear();
  overlappedNow_.clear();
  auto listed = [](const std::vector<Collider*>& list, const Collider* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  };
  b2AABB reach = probe.box;
  if (path) {
    reach.lowerBound = b2Min(reach.lowerBound, b2Min(path->p1, path->p2));
    reach.upperBound = b2Max(reach.upperBound, b2Max(path->p1, path->p2));
  }
  const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
  ProxyVisit visit{broadPhase, [&](b2Fixture& f, int child) {
                     Collider* other = reinterpret_cast<Collider*>(f.GetUserData().pointer);
                     if (!meets(probe.layer, f) || isTouching(rb, own, *other) || isIgnoringCollision(own, *other))
                       return;
                     if (listed(crossedNow_, other) || listed(overlappedNow_, other)) return;
                     b2RayCastOutput out;
                     if (path && f.RayCast(&out, *path, child)) {
                       crossedNow_.push_back(other);
                       return;
                     }
                     const b2Transform& fxf = f.GetBody()->GetTransform();
                     b2AABB childBox;
                     f.GetShape()->ComputeAABB(&childBox, fxf, child);
                     if (b2TestOverlap(probe.box, childBox) &&
                         shapesOverlap(probe.shape, probe.child, probe.pose, *f.GetShape(), child, fxf))
                       overlappedNow_.push_back(other);
                   }};
  broadPhase.Query(&visit, reach);
  for (Collider* other : crossedNow_) touch(rb, own, *other);
  for (Collider* other : overlappedNow_)
    if (!isTouching(rb, own, *other)) touch(rb, own, *other);
}

void PhysicsWorld::findOverlaps(Rigidbody& rb, bool projectilesMeet) {
  b2Transform xf = poseOf(rb.gameObject());
  const std::optional<b2RayCastInput> path = sweptPath(rb);
  for (Collider* own : rb.colliders_) {
    bool firstShape = true;
    for (const Collider::Proxy& p : own->proxies_) {
      const ColliderShape& mine = own->shapes_[static_cast<std::size_t>(p.shape)];
      ShapeProbe probe{*mine.shape, p.child, xf, layerOf(*own, mine), {}};
      mine.shape->ComputeAABB(&probe.box, xf, p.child);
      // The path is the body's, tested once for each collider with the layer of its first shape.
      touchWorld(rb, *own, probe, firstShape ? path : std::nullopt);
      firstShape = false;
      const std::uint32_t mask = layerMasks_[probe.layer];
      if (!projectilesMeet || !handTreeMayHold(mask)) continue;
      TreeVisit hands{[&](int id) {
        auto* q = static_cast<Collider::Proxy*>(handTree_.GetUserData(id));
        Collider* other = q->collider;
        Rigidbody* otherBody = other->owner_;
        // Each pair of hand-moved bodies is tested once, from the body earlier in the list: an
        // order by address would change from run to run and with it the order of the events.
        if (otherBody == &rb || otherBody->listIndex_ < rb.listIndex_) return true;
        const ColliderShape& theirs = other->shapes_[static_cast<std::size_t>(q->shape)];
        int otherLayer = layerOf(*other, theirs);
        if (!(mask & layerBit(otherLayer)) || isTouching(rb, *own, *other) || isIgnoringCollision(*own, *other))
          return true;
        if (shapesOverlap(*mine.shape, p.child, xf, *theirs.shape, q->child, poseOf(otherBody->gameObject())))
          touch(rb, *own, *other);
        return true;
      }};
      handTree_.Query(&hands, probe.box);
    }
  }
}

bool PhysicsWorld::isTouching(Rigidbody& rb, const Collider& own, const Collider& other) const {
  return std::any_of(rb.touching_.begin(), rb.touching_.end(), [&](const Rigidbody::Touch& t) {
    return t.stamp == stamp_ && t.own.get() == &own && t.other.get() == &other;
  });
}

void PhysicsWorld::touch(Rigidbody& rb, Collider& own, Collider& other) {
  for (Rigidbody::Touch& t : rb.touching_)
    if (t.own.get() == &own && t.other.get() == &other) {
      t.stamp = stamp_;
      return;
    }
  rb.touching_.push_back({&own, &other, stamp_, true});
  ++other.projectileContacts_;
  queue(Phase::Enter, true, own, other, nullptr);
}

void PhysicsWorld::stepHandBodies(float dt) {
  if (handBodies_.empty()) return;
  // Overlaps first, then motion: Box2D also updates contacts before it moves bodies, so a
  // hand-moved body reports on the same step as a sensor body would.
  const bool meet = projectilesMayMeet();
  for (Rigidbody* rb : handBodies_)
    if (rb->simulated_) findOverlaps(*rb, meet);
  for (Rigidbody* rb : handBodies_)
    if (rb->simulated_) integrate(*rb, dt);
  for (Rigidbody* rb : handBodies_) {
    auto& list = rb->touching_;
    for (std::size_t i = 0; i < list.size();) {
      if (list[i].stamp == stamp_) {
        ++i;
        continue;
      }
      Rigidbody::Touch t = list[i];
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      if (Collider* other = t.other.get()) --other->projectileContacts_;
      if (t.own && t.other) queue(Phase::Exit, true, *t.own, *t.other, nullptr);
    }
  }
}

void PhysicsWorld::endTouches(Rigidbody& rb) {
  std::vector<Rigidbody::Touch> ended;
  ended.swap(rb.touching_);
  for (const Rigidbody::Touch& t : ended) {
    if (Collider* other = t.other.get()) --other->projectileContacts_;
    if (t.own && t.other) queue(Phase::Exit, true, *t.own, *t.other, nullptr);
  }
}

void PhysicsWorld::dropTouchesWith(const Collider& collider) {
  auto drop = [&](Rigidbody& rb) {
    auto& list = rb.touching_;
    for (std::size_t i = 0; i < list.size();) {
      const Rigidbody::Touch& t = list[i];
      if (t.own.get() != &collider && t.other.get() != &collider) {
        ++i;
        continue;
      }
      Rigidbody::Touch gone = t;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      if (Collider* other = gone.other.get()) --other->projectileContacts_;
      if (gone.own && gone.other) queue(Phase::Exit, true, *gone.own, *gone.other, nullptr);
    }
  };
  if (collider.owner_ != nullptr && collider.owner_->handMoved_) drop(*collider.owner_);
  if (collider.projectileContacts_ > 0)
    for (Rigidbody* rb : handBodies_) drop(*rb);
}

}  // namespace eng
