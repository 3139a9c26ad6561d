// Contact bookkeeping: Box2D's begin and end calls become collider pairs with a count of
// touching contacts; one-way platforms are decided in PreSolve; the calls go out afterwards.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

// A body rising faster than this through a one-way platform passes it.
constexpr float kPassUpwardSpeed = 0.25f;
// A contact whose normal leans this little toward the platform's up axis is not from above.
constexpr float kFromAboveCosine = 0.5f;

// The const_cast is there just to reach GetUserData; the pointer stored in the fixture is read
// back as its Collider.
Collider* colliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

/// The contact as fixture A's collider sees it.
void fillCollision(Collision& c, const b2Contact& contact) {
  b2WorldManifold wm;
  contact.GetWorldManifold(&wm);
  // A Box2D manifold has at most two points, which is the room Collision::points offers; entries
  // of wm.points past pointCount are not filled in.
  c.pointCount = contact.GetManifold()->pointCount;
  for (int i = 0; i < c.pointCount; ++i) c.points[static_cast<std::size_t>(i)] = fromB2(wm.points[i]);
  c.normal = -fromB2(wm.normal);  // Box2D's normal points from A to B
  const b2Body* a = contact.GetFixtureA()->GetBody();
  const b2Body* b = contact.GetFixtureB()->GetBody();
  // These are body velocities, without what spin adds at the contact point. If A falls at (0, -5)
  // onto a still B, A sees (0, 5).
  c.relativeVelocity = fromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
}

// Turns A's view into B's. The points are in world space and hold for both sides, so just the two
// directed values change sign.
Collision flipped(Collision c) {
  c.normal = -c.normal;
  c.relativeVelocity = -c.relativeVelocity;
  return c;
}

}  // namespace

Vec2 Collision::point() const {
  if (pointCount > 0) return points[0];
  return gameObject != nullptr ? gameObject->position() : Vec2{};
}

// An equality test: a category with more bits than the one-way layer's own does not count as
// one-way.
bool PhysicsWorld::isOneWay(const b2Fixture* fixture) const {
  return fixture->GetFilterData().categoryBits == layerBit(oneWayLayer_);
}

bool PhysicsWorld::shouldCollide(b2Fixture* a, b2Fixture* b) const {
  return ignored_.empty() || ignored_.count(keyOf(*colliderOf(a), *colliderOf(b))) == 0;
}

void PhysicsWorld::beginContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  // Box2D runs no PreSolve for sensors, so a sensor contact parked in oneWay_ would wait for a
  // decision that does not come; it is counted at once instead.
  if ((isOneWay(a) || isOneWay(b)) && !a->IsSensor() && !b->IsSensor()) {
    oneWay_[contact] = {};  // PreSolve, called next, decides whether it counts
    return;
  }
  countContact(contact);
}

void PhysicsWorld::endContact(b2Contact* contact) {
  if (!oneWay_.empty()) {
    auto it = oneWay_.find(contact);
    if (it != oneWay_.end()) {
      // A contact the platform lets pass is not counted at this point, so there is nothing to take
      // back. The entry must go either way, since Box2D can reuse the contact's address.
      bool counted = it->second.counted;
      oneWay_.erase(it);
      if (counted) uncountContact(contact);
      return;
    }
  }
  uncountContact(contact);
}

// Runs on each step while a solid contact touches. A contact the platform holds is judged anew
// every time, but once it is passing it stays so until it ends, so a body halfway through is not
// caught.
void PhysicsWorld::preSolve(b2Contact* contact) {
  if (oneWay_.empty()) return;
  auto it = oneWay_.find(contact);
  if (it == oneWay_.end()) return;
  OneWayContact& state = it->second;
  if (!state.passing) {
    b2Fixture* platform = isOneWay(contact->GetFixtureA()) ? contact->GetFixtureA() : contact->GetFixtureB();
    b2Fixture* other = platform == contact->GetFixtureA() ? contact->GetFixtureB() : contact->GetFixtureA();
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Box2D's normal points from A to B, so it is turned round when the platform is B.
    b2Vec2 towardOther = platform == contact->GetFixtureA() ? wm.normal : -wm.normal;
    b2Vec2 up = b2Mul(platform->GetBody()->GetTransform().q, b2Vec2(0, 1));
    b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : other->GetBody()->GetPosition();
    b2Vec2 rel = other->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                 platform->GetBody()->GetLinearVelocityFromWorldPoint(at);
    // 0.5 is the cosine of 60 degrees. A side hit with normal (1, 0) gives 0 and passes. A landing
    // with normal (0, 1) and relative velocity (0, -3) gives 1 and -3 and is held; rising at 1
    // with that normal passes.
    state.passing = b2Dot(towardOther, up) < kFromAboveCosine || b2Dot(rel, up) > kPassUpwardSpeed;
  }
  // Box2D enables the contact again on every step, so this is repeated each time, not just when
  // the decision changes.
  if (state.passing) contact->SetEnabled(false);
  // Equal flags mean the count lags behind the decision: held but not counted yet, or passing but
  // still counted.
  if (state.passing == state.counted) {
    state.counted = !state.passing;
    if (state.counted) countContact(contact);
    else uncountContact(contact);
  }
}

// Several contacts can join the same two colliders, one for each pair of touching shape pieces.
// The first creates the pair and queues Enter; later ones just lengthen the list.
void PhysicsWorld::countContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider* a = colliderOf(fa);
  Collider* b = colliderOf(fb);
  auto [it, created] = pairs_.try_emplace(keyOf(*a, *b));
  Pair& pair = it->second;
  if (created) {
    pair.a = a;
    pair.b = b;
    pair.trigger = fa->IsSensor() || fb->IsSensor();
  }
  pair.contacts.push_back(contact);
  if (pair.contacts.size() > 1) return;
  if (pair.limbo) {
    pair.limbo = false;  // a rebuilt collider touches again: no exit, no enter
    return;
  }
  // Makes dispatchStays skip the pair once, so Enter and the first Stay do not fall in the same
  // round.
  pair.fresh = true;
  queue(Phase::Enter, pair.trigger, *a, *b, contact);
}

void PhysicsWorld::uncountContact(b2Contact* contact) {
  Collider* a = colliderOf(contact->GetFixtureA());
  Collider* b = colliderOf(contact->GetFixtureB());
  auto it = pairs_.find(keyOf(*a, *b));
  if (it == pairs_.end()) return;
  Pair& pair = it->second;
  std::erase(pair.contacts, contact);
  if (!pair.contacts.empty()) return;
  // Keeping the pair in limbo lets countContact resume it quietly when the rebuilt collider
  // touches again; dropLimboPairsOf ends the pairs that did not resume.
  if (a->rebuilding_ || b->rebuilding_) {
    pair.limbo = true;
    ++limboPairs_;
    return;
  }
  // Queued before the erase, because pair refers to the entry being removed.
  queue(Phase::Exit, pair.trigger, *a, *b, nullptr);
  pairs_.erase(it);
}

void PhysicsWorld::dropLimboPairsOf(const Collider& collider) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.limbo && (p.a.get() == &collider || p.b.get() == &collider)) {
      if (p.a && p.b) queue(Phase::Exit, p.trigger, *p.a, *p.b, nullptr);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
}

void PhysicsWorld::queue(Phase phase, bool trigger, Collider& a, Collider& b, const b2Contact* contact) {
  Event e{phase, trigger, &a, &b, {}};
  // Copied now, because by delivery the contact may be gone and the velocities changed.
  if (!trigger && contact != nullptr) fillCollision(e.seenByA, *contact);
  events_.push_back(e);
}

// One event can reach four objects: each collider's own, plus that of its body when it is a
// different one.
void PhysicsWorld::deliver(const Event& event) {
  auto call = [&](Collider& receiver, Collider& other, const Collision& seen) {
    GameObject* objects[2] = {&receiver.gameObject(), nullptr};
    if (Rigidbody* rb = receiver.attachedRigidbody(); rb && &rb->gameObject() != objects[0])
      objects[1] = &rb->gameObject();
    for (GameObject* o : objects) {
      if (o == nullptr) continue;
      if (event.trigger) {
        auto hook = event.phase == Phase::Enter  ? &Component::onTriggerEnter
                    : event.phase == Phase::Stay ? &Component::onTriggerStay
                                                 : &Component::onTriggerExit;
        o->sendMessage(hook, other);
      } else {
        auto hook = event.phase == Phase::Enter  ? &Component::onCollisionEnter
                    : event.phase == Phase::Stay ? &Component::onCollisionStay
                                                 : &Component::onCollisionExit;
        Collision c = seen;
        c.collider = &other;
        c.ownCollider = &receiver;
        c.gameObject = &other.gameObject();
        c.rigidbody = other.attachedRigidbody();
        o->sendMessage(hook, c);
      }
    }
  };
  Collider* a = event.a.get();
  Collider* b = event.b.get();
  if (a == nullptr || b == nullptr) return;
  // An object already on its way out gets no new contacts, only the ends of old ones.
  if (event.phase != Phase::Exit && (a->gameObject().destroyed() || b->gameObject().destroyed())) return;
  call(*a, *b, event.seenByA);
  // Hooks on the first side may have destroyed either collider, so both references are read again.
  a = event.a.get();
  b = event.b.get();
  if (a != nullptr && b != nullptr) call(*b, *a, flipped(event.seenByA));
}

void PhysicsWorld::dispatchPending() {
  if (dispatching_) return;
  dispatching_ = true;
  // Calls may queue more events (exits of colliders they disable): the index loop sees them.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // A copy, since a hook that queues an event can make events_ reallocate.
    Event e = events_[i];
    deliver(e);
  }
  events_.clear();
  dispatching_ = false;
}

void PhysicsWorld::flushIfIdle() {
  // The world is locked while Box2D steps; events then stay queued for a later dispatch.
  if (!dispatching_ && !world_->IsLocked()) dispatchPending();
}

void PhysicsWorld::dispatchStays() {
  scratchKeys_.clear();
  for (auto& [key, pair] : pairs_) {
    // Keys are gathered first because hooks can add or remove pairs while the Stay calls run; each
    // key is looked up again below.
    if (!pair.fresh && !pair.contacts.empty()) scratchKeys_.push_back(key);
    pair.fresh = false;
  }
  struct HandStay {
    Ref<Rigidbody> body;
    Ref<Collider> own, other;
  };
  std::vector<HandStay> handStays;
  for (Rigidbody* rb : handBodies_)
    for (Rigidbody::Touch& t : rb->touching_) {
      if (!t.fresh) handStays.push_back({rb, t.own, t.other});
      t.fresh = false;
    }
  // Raised so that flushIfIdle holds back during the Stay calls; what the hooks queue goes out in
  // the final dispatchPending.
  dispatching_ = true;
  for (const PairKey& key : scratchKeys_) {
    auto it = pairs_.find(key);
    if (it == pairs_.end() || it->second.contacts.empty()) continue;
    const b2Contact* contact = it->second.contacts.front();
    // Taken from the contact, not from pair.a and pair.b, so the sides match the view
    // fillCollision gives. A pair with several contacts gets one Stay, with the front contact's
    // points.
    Event e{Phase::Stay, it->second.trigger, colliderOf(contact->GetFixtureA()),
            colliderOf(contact->GetFixtureB()), {}};
    if (!e.trigger) fillCollision(e.seenByA, *contact);
    deliver(e);
  }
  for (const HandStay& s : handStays) {
    Rigidbody* rb = s.body.get();
    if (rb == nullptr || !rb->handMoved_) continue;
    bool still = std::any_of(rb->touching_.begin(), rb->touching_.end(),
                             [&](const Rigidbody::Touch& t) { return t.own == s.own && t.other == s.other; });
    if (still) deliver({Phase::Stay, true, s.own, s.other, {}});
  }
  dispatching_ = false;
  dispatchPending();
}

}  // namespace eng
