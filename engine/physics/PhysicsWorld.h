#pragma once
// The 2D physics system over Box2D: owns the world, steps it at the fixed step, keeps object
// transforms and bodies in step, raises the contact calls and answers queries.
//
// Each fixedStep: bodies whose objects game code moved are teleported, Box2D steps (8 velocity,
// 3 position iterations), objects take their bodies' poses, hand-moved trigger bodies move and
// look for overlaps, then contact calls go out: enter and exit in the order they happened,
// then one stay per touching pair. Calls go to every component of each collider's object and,
// when the collider sits on a child, of its body's object too. World changes made by those
// calls are safe: no call is made from inside a Box2D callback.
#include <box2d/box2d.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider;
class ComponentRegistry;
class Rigidbody;
class Value;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void fixedStep(double dt) override;
  /// Seconds of wall time the contact calls (enter, stay and exit of triggers and collisions)
  /// took since the last call; for benchmarks that split a frame's cost.
  double takeContactSeconds();

  // Settings.
  Vec2 gravity() const;
  void setGravity(Vec2 gravity);
  bool layersCollide(int a, int b) const;
  void setLayersCollide(int a, int b, bool collide);
  /// The layers a collider on this layer touches, a bit per layer.
  std::uint32_t collisionMask(int layer) const;
  /// Colliders on this layer are one-way platforms: passable from below, solid from above.
  int oneWayLayer() const { return oneWayLayer_; }
  /// Stages put their water areas on this layer.
  int waterLayer() const { return waterLayer_; }
  /// Reads {"gravity": [x, y], "ignoreLayerPairs": [[a, b], ...], "oneWayLayer": n,
  /// "waterLayer": n}; bad entries are logged (naming the source) and skipped. A layer the
  /// settings do not name keeps its default, with a line saying so.
  void applySettings(const Value& settings, std::string_view source = "physics settings");

  /// Stops (or, with false, restores) contacts between two colliders.
  void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);
  bool isIgnoringCollision(const Collider& a, const Collider& b) const;

  // Queries, each against a layer mask. Triggers are found unless queriesHitTriggers is off.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  /// The closest hit along the ray (the direction need not be unit length).
  std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance = kNoLimit,
                                    std::uint32_t mask = kAllLayers) const;
  /// One hit per collider along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float distance = kNoLimit,
                                     std::uint32_t mask = kAllLayers) const;
  /// Every collider overlapping the circle (exact shapes, not their boxes).
  std::vector<Collider*> overlapCircleAll(Vec2 center, float radius, std::uint32_t mask = kAllLayers) const;
  /// One hit per collider met by the moving circle, nearest first; colliders already
  /// overlapping it at the origin are hits at distance 0.
  std::vector<RaycastHit> circleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kNoLimit,
                                        std::uint32_t mask = kAllLayers) const;
  Collider* overlapPoint(Vec2 point, std::uint32_t mask = kAllLayers) const;
  /// Every collider holding the point, the inside of solid terrain included.
  std::vector<Collider*> overlapPointAll(Vec2 point, std::uint32_t mask = kAllLayers) const;
  /// Whether a ray that starts inside a collider hits it at distance 0 (on by default, so a
  /// muzzle buried in a wall sees the wall).
  bool queriesStartInColliders() const { return queriesStartInColliders_; }
  void setQueriesStartInColliders(bool start) { queriesStartInColliders_ = start; }
  /// The point of the collider nearest to the given one (the point itself when inside).
  Vec2 closestPoint(const Collider& collider, Vec2 point) const;

  b2World& box2d() { return *world_; }

  // Called by the physics components; not for game code.
  void attachCollider(Collider& collider);
  void detachCollider(Collider& collider);
  /// Builds the collider's shapes again; keepContacts spares its pairs an exit and enter.
  void rebuildCollider(Collider& collider, bool keepContacts);
  void refilter(Collider& collider);
  /// A hand-moved collider's shapes may now be on its object's layer too.
  void noteHandLayers(const Collider& collider);
  void forgetCollider(const Collider& collider);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  /// Re-decides how the body is simulated after its colliders or settings changed.
  void refreshBody(Rigidbody& body);
  void applyMass(Rigidbody& body);
  void simulatedChanged(Rigidbody& body);

 private:
  class Callbacks;
  struct PairKey {
    std::uint64_t a, b;
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const { return std::hash<std::uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
  };
  struct Pair {
    Ref<Collider> a, b;
    std::vector<b2Contact*> contacts;
    bool trigger = false;
    bool fresh = true;   // entered during this step: no stay yet
    bool limbo = false;  // lost its contacts while a collider was rebuilt
  };
  struct OneWayContact {
    bool passing = false;  // disabled until the bodies separate
    bool counted = false;  // counted as a touching contact of its pair
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    bool trigger;
    Ref<Collider> a, b;
    Collision seenByA;  // normal and velocity as A sees them; flipped for B
  };

  static PairKey keyOf(const Collider& a, const Collider& b);
  template <class T>
  static void addToList(std::vector<T*>& list, T& item);
  template <class T>
  static void removeFromList(std::vector<T*>& list, T& item);

  // Bodies and shapes.
  void build(Collider& collider);
  void unbuild(Collider& collider);
  void buildFixtures(Collider& collider);
  void buildProxies(Collider& collider);
  void destroyProxies(Collider& collider);
  Rigidbody* findOwner(const Collider& collider) const;
  void createBox2DBody(Rigidbody& body);
  void destroyBox2DBody(Rigidbody& body);
  bool wantsHandMotion(const Rigidbody& body) const;
  b2Filter filterFor(const Collider& collider, int layer) const;
  void refilterAll();

  // The step.
  void syncMovedObjects();
  void writeBackBodies();
  void resolveLimbo();

  // Contacts (PhysicsContacts.cpp).
  void beginContact(b2Contact* contact);
  void endContact(b2Contact* contact);
  void preSolve(b2Contact* contact);
  bool shouldCollide(b2Fixture* a, b2Fixture* b) const;
  bool isOneWay(const b2Fixture* fixture) const;
  void countContact(b2Contact* contact);
  void uncountContact(b2Contact* contact);
  void queue(Phase phase, bool trigger, Collider& a, Collider& b, const b2Contact* contact);
  void dispatchPending();
  void dispatchStays();
  void deliver(const Event& event);
  void flushIfIdle();
  Collision collisionFor(const Pair& pair) const;
  void dropLimboPairsOf(const Collider& collider);

  // Hand-moved bodies (PhysicsProjectiles.cpp).
  void stepHandBodies(float dt);
  void integrate(Rigidbody& body, float dt);
  bool meets(int layer, const b2Fixture& f) const;
  // One shape of a hand-moved body as the world queries see it.
  struct ShapeProbe {
    const b2Shape& shape;
    int child;
    b2Transform pose;
    int layer;
    b2AABB box;
  };
  static std::optional<b2RayCastInput> sweptPath(const Rigidbody& rb);
  void touchWorld(Rigidbody& rb, Collider& own, const ShapeProbe& probe, const std::optional<b2RayCastInput>& path);
  void findOverlaps(Rigidbody& body, bool projectilesMeet);
  bool isTouching(Rigidbody& body, const Collider& own, const Collider& other) const;
  void touch(Rigidbody& body, Collider& own, Collider& other);
  void endTouches(Rigidbody& body);
  void dropTouchesWith(const Collider& collider);
  bool projectilesMayMeet() const;

  // Queries (PhysicsQueries.cpp).
  template <class Visit>
  void forEachShapeIn(const b2AABB& box, std::uint32_t mask, Visit visit) const;
  template <class Offer>
  void castRayThrough(b2Vec2 from, b2Vec2 to, std::uint32_t mask, Offer offer) const;
  bool passes(std::uint16_t category, std::uint32_t mask, bool sensor) const;
  bool handTreeMayHold(std::uint32_t mask) const { return (mask & handLayers_) != 0; }

  std::unique_ptr<b2World> world_;
  std::vector<Collider*> crossedNow_, overlappedNow_;  // touchWorld's finds, kept to reuse their room
  std::unique_ptr<Callbacks> callbacks_;
  b2DynamicTree handTree_;  // shapes of hand-moved bodies
  // The layers the hand tree's shapes have been on since it was last empty (never fewer than
  // they are on now), so a query for other layers skips the tree of a thousand shots.
  std::uint32_t handLayers_ = 0;
  int handProxies_ = 0;
  std::uint16_t layerMasks_[kLayerCount];
  int oneWayLayer_ = kDefaultOneWayLayer;
  int waterLayer_ = kDefaultWaterLayer;
  bool queriesHitTriggers_ = true;
  bool queriesStartInColliders_ = true;
  std::vector<Collider*> areaColliders_;  // colliders whose inside their shapes do not cover
  std::unordered_set<PairKey, PairKeyHash> ignored_;

  std::vector<Rigidbody*> bodies_;      // in Box2D
  std::vector<Rigidbody*> handBodies_;  // moved by the world
  std::vector<Collider*> colliders_;    // attached, for pose checks
  std::unordered_map<PairKey, Pair, PairKeyHash> pairs_;
  std::unordered_map<b2Contact*, OneWayContact> oneWay_;
  std::vector<Event> events_;
  std::vector<PairKey> scratchKeys_;
  std::uint32_t stamp_ = 1;
  double contactSeconds_ = 0;
  int limboPairs_ = 0;
  bool dispatching_ = false;
};

void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace eng
