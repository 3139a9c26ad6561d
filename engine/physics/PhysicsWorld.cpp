/*
 * Runs the fixed step of the 2D physics and links game components to their Box2D objects.
 * Attaching a collider finds the nearest body at or above it, then builds its shapes as fixtures
 * on that body, as proxies if the body is hand-moved, or as fixtures on a static body of its own.
 * A dynamic body whose colliders are all triggers is moved by the world rather than by Box2D, and
 * refreshBody switches between the two modes. Each step pushes moved objects into Box2D, steps it,
 * copies poses back and then dispatches contact events.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Value.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TilemapCollider.h"

namespace eng {

// b2Finite calls this once it has found the value not finite, so the value serves just for the
// message. The flag is static and therefore shared by every world in the process.
float finiteForBox2D(float value) {
  static bool told = false;
  if (!told) log::error("physics: a non-finite number (", value, ") was about to reach Box2D; 0 is used instead");
  told = true;
  return 0;
}
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// The collider object's local frame expressed in the body's frame.
ShapeFrame frameIn(const GameObject& object, const b2Transform& body) {
  auto toBody = [&](Vec2 local) { return fromB2(b2MulT(body, toB2(object.transformPoint(local)))); };
  // Subtracting the origin turns two mapped points into directions that carry the object's
  // rotation and scale. If local (0,0) lands on (3,0) and (1,0) on (5,0) in the world, and the
  // body sits unrotated at (1,0), the origin is (2,0) and axisX is (4,0) - (2,0) = (2,0).
  Vec2 origin = toBody({0, 0});
  return {origin, toBody({1, 0}) - origin, toBody({0, 1}) - origin};
}

// The number test comes first, so asInt is read just for numeric values.
bool validLayer(const Value& v) { return v.isNumber() && v.asInt() >= 0 && v.asInt() < kLayerCount; }

/// A named layer of the settings; absent or bad, the layer keeps its value and a line says so.
void readLayer(const Value& settings, std::string_view field, std::string_view source, int& layer) {
  const Value* value = settings.find(field);
  if (value == nullptr)
    log::info(source, ": no \"", field, "\"; using layer ", layer);
  else if (validLayer(*value))
    layer = static_cast<int>(value->asInt());
  else
    log::error(source, ": \"", field, "\" should be a layer 0..15; keeping ", layer);
}

}  // namespace

template <class T>
void PhysicsWorld::addToList(std::vector<T*>& list, T& item) {
  // The item remembers its own slot, which lets removeFromList work without a search. There is one
  // index per item, so an item may be in one such list at a time: a body must leave bodies_ before
  // it joins handBodies_, and the reverse.
  item.listIndex_ = static_cast<int>(list.size());
  list.push_back(&item);
}

template <class T>
void PhysicsWorld::removeFromList(std::vector<T*>& list, T& item) {
  // An index of -1 means the item is in no list, which makes a second removal harmless.
  if (item.listIndex_ < 0) return;
  auto i = static_cast<std::size_t>(item.listIndex_);
  // The last item fills the gap, so order is not kept: removing A from [A, B, C] gives [C, B] with
  // C's index now 0. When the item is itself the last one, these lines write its own index back,
  // which is why -1 is stored at the very end.
  list[i] = list.back();
  list[i]->listIndex_ = item.listIndex_;
  list.pop_back();
  item.listIndex_ = -1;
}

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), callbacks_(std::make_unique<Callbacks>(*this)) {
  // Every bit set means that all 16 layers collide with each other until settings switch pairs
  // off.
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), static_cast<std::uint16_t>(kAllLayers));
  // Box2D keeps plain pointers to the one object that serves as both listener and filter;
  // callbacks_ owns it.
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
}

// Defaulted here because destroying the unique_ptr needs the full Callbacks type, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

// ---- settings -----------------------------------------------------------------------

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }

void PhysicsWorld::setGravity(Vec2 gravity) { world_->SetGravity(toB2(gravity)); }

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (layerMasks_[a] & layerBit(b)) != 0;
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    log::warn("physics: layer pair (", a, ", ", b, ") is out of range 0..15");
    return;
  }
  // Leaving early when nothing changes avoids refiltering every collider. Past this point both
  // masks are written, as layersCollide(a, b) reads just the mask of a. Switching off 2 and 5 from
  // the full mask gives 0xFFDF for layer 2 and 0xFFFB for layer 5.
  if (layersCollide(a, b) == collide) return;
  auto set = [collide](std::uint16_t& mask, int layer) {
    mask = static_cast<std::uint16_t>(collide ? mask | layerBit(layer) : mask & ~layerBit(layer));
  };
  set(layerMasks_[a], b);
  set(layerMasks_[b], a);
  // Fixtures hold copies of the masks, so the new values reach Box2D only when they are copied out
  // again.
  refilterAll();
}

std::uint32_t PhysicsWorld::collisionMask(int layer) const {
  return layer >= 0 && layer < kLayerCount ? layerMasks_[layer] : 0;
}

// Each entry is checked by itself, so a bad one does not stop the rest from being applied.
void PhysicsWorld::applySettings(const Value& settings, std::string_view source) {
  if (const Value* g = settings.find("gravity")) {
    if (g->isArray() && g->size() == 2 && (*g)[0].isNumber() && (*g)[1].isNumber())
      setGravity({static_cast<float>((*g)[0].asFloat()), static_cast<float>((*g)[1].asFloat())});
    else
      log::error(source, ": \"gravity\" should be [x, y]; keeping ", gravity().x, ", ", gravity().y);
  }
  readLayer(settings, "oneWayLayer", source, oneWayLayer_);
  readLayer(settings, "waterLayer", source, waterLayer_);
  // Listed pairs are switched off and nothing here switches one on, so applying a second set of
  // settings keeps the pairs disabled by the first.
  const Value* pairs = settings.find("ignoreLayerPairs");
  if (pairs == nullptr) return;
  if (!pairs->isArray()) {
    log::error(source, ": \"ignoreLayerPairs\" should be a list of [a, b] layer pairs");
    return;
  }
  for (std::size_t i = 0; i < pairs->size(); ++i) {
    const Value& p = (*pairs)[i];
    if (p.isArray() && p.size() == 2 && validLayer(p[0]) && validLayer(p[1]))
      setLayersCollide(static_cast<int>(p[0].asInt()), static_cast<int>(p[1].asInt()), false);
    else
      log::error(source, ": ignoreLayerPairs[", i, "] should be two layers 0..15; skipped");
  }
}

// Puts the slot index in the upper 32 bits and the generation in the lower, then orders the two
// ids so that (a, b) and (b, a) give the same key. Index 3 with generation 1 becomes
// 0x0000000300000001.
PhysicsWorld::PairKey PhysicsWorld::keyOf(const Collider& a, const Collider& b) {
  auto id = [](const Collider& c) {
    return (static_cast<std::uint64_t>(c.slotId().index) << 32) | c.slotId().generation;
  };
  std::uint64_t x = id(a), y = id(b);
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

void PhysicsWorld::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
  PairKey key = keyOf(a, b);
  // Covers both directions: a failed insert means the pair was already ignored, and an erase count
  // of 0 means it was not. Either way there is nothing to update.
  if (ignore ? !ignored_.insert(key).second : ignored_.erase(key) == 0) return;
  // Box2D consults the filter only for new pairs: flag the existing ones for a second look.
  refilter(const_cast<Collider&>(a));
  refilter(const_cast<Collider&>(b));
  // Hand-moved colliders have no fixtures, so the refiltering above does nothing for them and
  // their touches have to be dropped explicitly.
  if (ignore) dropTouchesWith(a), dropTouchesWith(b);
}

bool PhysicsWorld::isIgnoringCollision(const Collider& a, const Collider& b) const {
  return !ignored_.empty() && ignored_.count(keyOf(a, b)) > 0;
}

void PhysicsWorld::forgetCollider(const Collider& collider) {
  if (ignored_.empty()) return;
  // Pairing the collider with itself gives a key whose two halves are both its id, which saves a
  // second copy of the id packing.
  std::uint64_t id = keyOf(collider, collider).a;
  std::erase_if(ignored_, [id](const PairKey& k) { return k.a == id || k.b == id; });
}

// ---- bodies -------------------------------------------------------------------------

Rigidbody* PhysicsWorld::findOwner(const Collider& collider) const {
  // The search starts at the collider's own object, so the nearest body wins. Checking world_
  // skips bodies not added to this world, and removeBody relies on that when it hands colliders on
  // to a body higher up.
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
    for (auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->world_ == this && !rb->destroyed())
        return rb;
  return nullptr;
}

bool PhysicsWorld::wantsHandMotion(const Rigidbody& body) const {
  // The empty check matters because all_of is true for an empty list. A dynamic body with two
  // triggers is hand-moved; giving it one solid collider returns it to Box2D.
  if (body.type_ != BodyType::Dynamic || body.colliders_.empty()) return false;
  return std::all_of(body.colliders_.begin(), body.colliders_.end(), [](Collider* c) { return c->isTrigger(); });
}

void PhysicsWorld::createBox2DBody(Rigidbody& body) {
  GameObject& o = body.gameObject();
  b2BodyDef def;
  def.type = body.type_ == BodyType::Dynamic ? b2_dynamicBody
             : body.type_ == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
  def.position = toB2(o.position());
  def.angle = toB2Angle(o.rotation());
  def.linearVelocity = toB2(body.velocity_);
  def.angularVelocity = toB2Angle(body.angularVelocity_);
  def.linearDamping = body.linearDrag_;
  def.angularDamping = body.angularDrag_;
  def.gravityScale = body.gravityScale_;
  def.fixedRotation = body.freezeRotation_;
  def.enabled = body.simulated_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
  body.body_ = world_->CreateBody(&def);
  // Recording the pose just used keeps the next syncMovedObjects from taking the new body for one
  // that game code moved.
  body.syncedPosition_ = o.position();
  body.syncedRotation_ = o.rotation();
  addToList(bodies_, body);
}

void PhysicsWorld::destroyBox2DBody(Rigidbody& body) {
  if (body.body_ == nullptr) return;
  // The velocities are saved before the body goes, so a body that changes mode or is created again
  // carries on at the same speed.
  body.velocity_ = fromB2(body.body_->GetLinearVelocity());
  body.angularVelocity_ = body.body_->GetAngularVelocity() * kRadToDeg;
  world_->DestroyBody(body.body_);
  body.body_ = nullptr;
  removeFromList(bodies_, body);
}

void PhysicsWorld::addBody(Rigidbody& body) {
  // Must be set before the loop below, as findOwner accepts only bodies that already have this
  // world.
  body.world_ = this;
  body.handMoved_ = false;
  createBox2DBody(body);
  // Colliders already enabled below this body now belong to it.
  for (Collider* c : body.gameObject().getComponentsInChildren<Collider>())
    if (c->inWorld() && findOwner(*c) == &body) {
      // Attaching again moves the collider off its former body, or off its own static one.
      // Colliders that belong to another body nested deeper fail the findOwner test and stay where
      // they are.
      detachCollider(*c);
      attachCollider(*c);
    }
}

void PhysicsWorld::removeBody(Rigidbody& body) {
  // A copy is needed because detachCollider erases from the body's own list during the loop.
  std::vector<Collider*> colliders = body.colliders_;
  // Cleared first so that findOwner passes over this body and refreshBody returns at once, instead
  // of switching modes as the colliders leave one by one.
  body.world_ = nullptr;
  for (Collider* c : colliders) {
    detachCollider(*c);
    // Colliders that stay enabled fall back to a body higher up, or become static.
    GameObject& o = c->gameObject();
    if (c->isActiveAndEnabled() && o.activeInHierarchy() && !o.destroyed()) attachCollider(*c);
  }
  if (body.handMoved_) {
    endTouches(body);
    removeFromList(handBodies_, body);
    body.handMoved_ = false;
  }
  // Does nothing for a body that was hand-moved, since its body_ is already null.
  destroyBox2DBody(body);
}

void PhysicsWorld::refreshBody(Rigidbody& body) {
  // Returns unless the wanted mode differs from the current one. The switching_ flag stops a
  // nested call from starting a second switch halfway through.
  if (body.world_ != this || body.switching_ || wantsHandMotion(body) == body.handMoved_) return;
  body.switching_ = true;
  std::vector<Collider*> built;
  // Colliders are taken down while the old mode still holds, because fixtures and proxies are
  // freed differently. One that attachCollider has listed but not yet built has a null world_ and
  // is skipped; attachCollider builds it afterwards.
  for (Collider* c : body.colliders_)
    if (c->world_ != nullptr) built.push_back(c), unbuild(*c);
  if (body.handMoved_) {
    endTouches(body);
    removeFromList(handBodies_, body);
    body.handMoved_ = false;
    createBox2DBody(body);
  } else {
    destroyBox2DBody(body);
    body.handMoved_ = true;
    addToList(handBodies_, body);
  }
  for (Collider* c : built) build(*c);
  applyMass(body);
  body.switching_ = false;
}

void PhysicsWorld::applyMass(Rigidbody& body) {
  if (body.handMoved_) {
    b2MassData total{0, {0, 0}, 0};
    for (Collider* c : body.colliders_)
      for (auto& s : c->shapes_) {
        b2MassData m;
        s.shape->ComputeMass(&m, c->density());
        total.mass += m.mass;
        total.I += m.I;
      }
    // A positive massOverride_ replaces the mass derived from density, and inertia grows in
    // proportion: shapes weighing 2 with an override of 6 give a scale of 3. With no override and
    // no shape mass, the next line falls back to a mass of 1.
    float scale = body.massOverride_ > 0 && total.mass > 0 ? body.massOverride_ / total.mass : 1;
    body.handMass_ = body.massOverride_ > 0 ? body.massOverride_ : total.mass > 0 ? total.mass : 1;
    body.handInertia_ = total.I * scale;
    return;
  }
  if (body.body_ == nullptr) return;
  // Recomputes from the fixtures first, so the override scales the density-based mass and not the
  // result of an earlier override.
  body.body_->ResetMassData();
  if (body.massOverride_ <= 0 || body.type_ != BodyType::Dynamic) return;
  b2MassData m;
  body.body_->GetMassData(&m);
  float scale = m.mass > 0 ? body.massOverride_ / m.mass : 1;
  // Box2D gives inertia about the body's origin, so the share due to the mass centre's offset is
  // removed, the rest scaled, and the offset put back with the new mass. With mass 2, squared
  // offset 4, inertia 10 and override 6: (10 - 8) * 3 + 24 = 30.
  m.I = (m.I - m.mass * b2Dot(m.center, m.center)) * scale + body.massOverride_ * b2Dot(m.center, m.center);
  m.mass = body.massOverride_;
  body.body_->SetMassData(&m);
}

void PhysicsWorld::simulatedChanged(Rigidbody& body) {
  // A hand-moved body has no Box2D body whose contacts could end, so its touches are ended here.
  if (body.handMoved_ && !body.simulated_) endTouches(body);
  flushIfIdle();
}

// ---- colliders ------------------------------------------------------------------------

void PhysicsWorld::attachCollider(Collider& collider) {
  // A set world_ marks a collider as attached, so attaching twice is harmless.
  if (collider.world_ != nullptr) return;
  Rigidbody* owner = findOwner(collider);
  collider.owner_ = owner;
  if (owner != nullptr) {
    // The collider joins the list before refreshBody so that it counts in the choice of mode, and
    // build then runs against the final mode. Mass comes after build because it is computed from
    // the finished shapes.
    owner->colliders_.push_back(&collider);
    refreshBody(*owner);
  }
  build(collider);
  if (owner != nullptr) applyMass(*owner);
  if (dynamic_cast<TilemapCollider*>(&collider) != nullptr) areaColliders_.push_back(&collider);
}

void PhysicsWorld::detachCollider(Collider& collider) {
  if (collider.world_ == nullptr) return;
  std::erase(areaColliders_, &collider);
  unbuild(collider);
  if (Rigidbody* owner = collider.owner_) {
    // Erased before refreshBody so that the mode depends on the remaining colliders: when the last
    // solid one leaves a dynamic body that still has triggers, the body becomes hand-moved.
    std::erase(owner->colliders_, &collider);
    collider.owner_ = nullptr;
    refreshBody(*owner);
    applyMass(*owner);
  }
  flushIfIdle();
}

void PhysicsWorld::rebuildCollider(Collider& collider, bool keepContacts) {
  if (collider.world_ == nullptr) return;
  // While this flag is set, unbuild leaves the collider's touches in place. It is cleared before
  // build so that a later, real removal drops them.
  collider.rebuilding_ = keepContacts;
  unbuild(collider);
  collider.rebuilding_ = false;
  build(collider);
  if (collider.owner_ != nullptr) {
    // A rebuild may follow a change of the trigger flag, which wantsHandMotion reads.
    refreshBody(*collider.owner_);
    applyMass(*collider.owner_);
  }
  flushIfIdle();
}

void PhysicsWorld::build(Collider& collider) {
  GameObject& o = collider.gameObject();
  Rigidbody* owner = collider.owner_;
  collider.world_ = this;
  // Also true without an owner, since the collider then follows its own object.
  collider.onBodyObject_ = owner == nullptr || &owner->gameObject() == &o;
  b2Transform bodyPose = poseOf(owner ? owner->gameObject() : o);
  ShapeFrame frame = frameIn(o, bodyPose);
  // The frame and scale used for these shapes are kept so that syncMovedObjects can tell when they
  // are out of date.
  collider.pose_ = {frame.origin, frame.axisX, frame.axisY};
  collider.builtScale_ = o.lossyScale();
  collider.shapes_.clear();
  collider.buildShapes(frame, collider.shapes_);
  addToList(colliders_, collider);
  // Hand-moved bodies keep their shapes in shapes_, where applyMass reads them; the fixture path
  // clears that list.
  if (owner != nullptr && owner->handMoved_) {
    buildProxies(collider);
    return;
  }
  if (owner != nullptr) {
    collider.body_ = owner->body_;
  } else {
    // A b2BodyDef is static by default, so a collider without a body becomes fixed geometry that
    // it owns and must destroy.
    b2BodyDef def;
    def.position = bodyPose.p;
    def.angle = bodyPose.q.GetAngle();
    collider.body_ = world_->CreateBody(&def);
    collider.ownsBody_ = true;
    collider.syncedPosition_ = o.position();
    collider.syncedRotation_ = o.rotation();
  }
  buildFixtures(collider);
}

b2Filter PhysicsWorld::filterFor(const Collider& collider, int layer) const {
  // A negative layer stands for the object's own layer. For layer 3 the category bit is 0x0008 and
  // the mask is that layer's row.
  if (layer < 0) layer = collider.gameObject().layer();
  b2Filter f;
  f.categoryBits = static_cast<std::uint16_t>(layerBit(layer));
  f.maskBits = layerMasks_[layer];
  return f;
}

void PhysicsWorld::buildFixtures(Collider& collider) {
  for (ColliderShape& s : collider.shapes_) {
    b2FixtureDef def;
    def.shape = s.shape.get();
    def.friction = collider.friction();
    def.restitution = collider.bounciness();
    def.density = collider.density();
    def.isSensor = collider.isTrigger();
    def.filter = filterFor(collider, s.layer);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.fixtures_.push_back(collider.body_->CreateFixture(&def));
    // Stored unresolved and at the same index as the fixture, so a shape with a negative layer
    // picks up the object's new layer when refilter runs.
    collider.fixtureLayers_.push_back(static_cast<std::int8_t>(s.layer));
  }
  // Box2D keeps its own copies of the shapes.
  collider.shapes_.clear();
}

void PhysicsWorld::unbuild(Collider& collider) {
  if (collider.world_ == nullptr) return;
  removeFromList(colliders_, collider);
  destroyProxies(collider);
  // An owned body takes its fixtures with it. On a shared body just this collider's fixtures go; a
  // hand-moved collider has none, so the loop never uses its body_.
  if (collider.ownsBody_) {
    world_->DestroyBody(collider.body_);  // ends its contacts: exits are queued
  } else {
    for (b2Fixture* f : collider.fixtures_) collider.body_->DestroyFixture(f);
  }
  collider.fixtures_.clear();
  collider.fixtureLayers_.clear();
  collider.shapes_.clear();
  collider.body_ = nullptr;
  collider.ownsBody_ = false;
  if (!collider.rebuilding_) {
    dropTouchesWith(collider);
    if (limboPairs_ > 0) dropLimboPairsOf(collider);
  }
  collider.world_ = nullptr;
}

void PhysicsWorld::refilter(Collider& collider) {
  for (std::size_t i = 0; i < collider.fixtures_.size(); ++i)
    collider.fixtures_[i]->SetFilterData(filterFor(collider, collider.fixtureLayers_[i]));
}

void PhysicsWorld::refilterAll() {
  for (Collider* c : colliders_) refilter(*c);
}

// ---- the step ------------------------------------------------------------------------

void PhysicsWorld::syncMovedObjects() {
  for (Rigidbody* rb : bodies_) {
    GameObject& o = rb->gameObject();
    Vec2 p = o.position();
    float r = o.rotation();
    // Exact comparison works because the synced pose is read from the object itself, so any
    // difference was made outside physics.
    if (p == rb->syncedPosition_ && r == rb->syncedRotation_) continue;
    rb->body_->SetTransform(toB2(p), toB2Angle(r));
    rb->syncedPosition_ = p;
    rb->syncedRotation_ = r;
  }
  // Walk backwards: a rebuild re-adds the collider at the end of the list.
  for (std::size_t i = colliders_.size(); i-- > 0;) {
    // Removal pulls the last collider, already visited, into slot i, so the slots still to come
    // are undisturbed. The check covers a rebuild that leaves the list shorter.
    if (i >= colliders_.size()) continue;
    Collider& c = *colliders_[i];
    GameObject& o = c.gameObject();
    c.followObject();
    // On the body's own object, position and rotation cancel out of the frame and just scale can
    // change it. A child collider can also shift relative to its body, so its whole frame is
    // compared; owner_ is set in that case.
    bool moved = c.onBodyObject_ ? o.lossyScale() != c.builtScale_ : [&] {
      ShapeFrame f = frameIn(o, poseOf(c.owner_->gameObject()));
      return !(Collider::Pose{f.origin, f.axisX, f.axisY} == c.pose_);
    }();
    if (moved) rebuildCollider(c, true);
  }
}

void PhysicsWorld::writeBackBodies() {
  for (Rigidbody* rb : bodies_) {
    b2Body* b = rb->body_;
    // Sleeping, static and disabled bodies were not moved by the step, so their objects keep their
    // pose.
    if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    GameObject& o = rb->gameObject();
    o.setPositionFromPhysics(fromB2(b->GetPosition()));
    if (!rb->freezeRotation_) o.setRotation(b->GetAngle() * kRadToDeg);
    // Read back from the object rather than from Box2D, so rounding in the conversion does not
    // look like a move on the next step.
    rb->syncedPosition_ = o.position();
    rb->syncedRotation_ = o.rotation();
  }
}

void PhysicsWorld::resolveLimbo() {
  if (limboPairs_ == 0) return;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    // The step has had its chance to make new contacts for rebuilt colliders. A pair still without
    // one has really separated and gets its exit; a pair that touched again carries on with no
    // exit or enter.
    if (p.limbo && p.contacts.empty()) {
      if (p.a && p.b) queue(Phase::Exit, p.trigger, *p.a, *p.b, nullptr);
      it = pairs_.erase(it);
    } else {
      p.limbo = false;
      ++it;
    }
  }
  limboPairs_ = 0;
}

void PhysicsWorld::fixedStep(double dt) {
  syncMovedObjects();
  world_->Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
  writeBackBodies();
  // Has to follow Step, where contacts of rebuilt fixtures reappear, and precede dispatchPending,
  // so that its exits go out in this same step.
  resolveLimbo();
  stepHandBodies(static_cast<float>(dt));
  const auto contactsBegin = std::chrono::steady_clock::now();
  dispatchPending();
  dispatchStays();
  contactSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - contactsBegin).count();
  ++stamp_;
}

// Reading resets the total, so the result covers every fixed step since the previous call, and a
// second reader would see just what the first left.
double PhysicsWorld::takeContactSeconds() {
  const double seconds = contactSeconds_;
  contactSeconds_ = 0;
  return seconds;
}

}  // namespace eng
