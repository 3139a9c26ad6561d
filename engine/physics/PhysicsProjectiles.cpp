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

template <class F>
struct RayQuery : b2RayCastCallback {
  explicit RayQuery(F fn) : f(std::move(fn)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
    f(fixture);
    return 1;  // the whole segment: a fast shot meets everything it crossed
  }
  F f;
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

// Between two steps a fast body can jump past a thin wall or a terrain outline that no overlap
// at either end would show: what its centre's path crossed counts as touched too. A teleport
// (the game setting the position) is no path.
void PhysicsWorld::sweep(Rigidbody& rb, Collider& own, int layer) {
  if (!rb.swept_ || rb.gameObject().position() != rb.sweepTo_) return;
  if ((rb.sweepTo_ - rb.sweepFrom_).lengthSquared() < 1e-8f) return;
  RayQuery crossed([&](b2Fixture* f) {
    Collider* other = reinterpret_cast<Collider*>(f->GetUserData().pointer);
    if (meets(layer, *f) && !isTouching(rb, own, *other) && !isIgnoringCollision(own, *other))
      touch(rb, own, *other);
  });
  world_->RayCast(&crossed, toB2(rb.sweepFrom_), toB2(rb.sweepTo_));
}

void PhysicsWorld::findOverlaps(Rigidbody& rb, bool projectilesMeet) {
  b2Transform xf = poseOf(rb.gameObject());
  for (Collider* own : rb.colliders_) {
    if (!own->shapes_.empty()) sweep(rb, *own, layerOf(*own, own->shapes_.front()));
    for (const Collider::Proxy& p : own->proxies_) {
      const ColliderShape& mine = own->shapes_[static_cast<std::size_t>(p.shape)];
      const int layer = layerOf(*own, mine);
      const std::uint32_t mask = layerMasks_[layer];
      b2AABB box;
      mine.shape->ComputeAABB(&box, xf, p.child);
      FixtureQuery fixtures([&](b2Fixture* f) {
        Collider* other = reinterpret_cast<Collider*>(f->GetUserData().pointer);
        if (!meets(layer, *f)) return true;
        if (isTouching(rb, *own, *other) || isIgnoringCollision(*own, *other)) return true;
        const b2Transform& fxf = f->GetBody()->GetTransform();
        const b2Shape& shape = *f->GetShape();
        for (int k = 0; k < shape.GetChildCount(); ++k) {
          b2AABB childBox;
          shape.ComputeAABB(&childBox, fxf, k);
          if (b2TestOverlap(box, childBox) && shapesOverlap(*mine.shape, p.child, xf, shape, k, fxf)) {
            touch(rb, *own, *other);
            break;
          }
        }
        return true;
      });
      world_->QueryAABB(&fixtures, box);
      if (!projectilesMeet || !handTreeMayHold(mask)) continue;
      TreeVisit hands{[&](int id) {
        auto* q = static_cast<Collider::Proxy*>(handTree_.GetUserData(id));
        Collider* other = q->collider;
        Rigidbody* otherBody = other->owner_;
        // Each pair of hand-moved bodies is tested once, from the body at the lower address.
        if (otherBody == &rb || std::less<>()(otherBody, &rb)) return true;
        const ColliderShape& theirs = other->shapes_[static_cast<std::size_t>(q->shape)];
        int otherLayer = layerOf(*other, theirs);
        if (!(mask & layerBit(otherLayer)) || isTouching(rb, *own, *other) || isIgnoringCollision(*own, *other))
          return true;
        if (shapesOverlap(*mine.shape, p.child, xf, *theirs.shape, q->child, poseOf(otherBody->gameObject())))
          touch(rb, *own, *other);
        return true;
      }};
      handTree_.Query(&hands, box);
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
