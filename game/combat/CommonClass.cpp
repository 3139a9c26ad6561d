/*
 * Answers the geometry and side questions of combat and delivers hits. The ApplyDamage overloads
 * reduce a cast, contact, collision or plain object to one target object and one hit point, and
 * all end in Hit, which deals damage by tag and then sends the push. Side questions by layer are
 * lookups in one constant table, while those by tag are decided in code. Nothing is kept between
 * calls; gravity and tagged objects are read from the engine each time.
 */
#include "game/combat/CommonClass.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/EnemyHealth.h"
#include "game/player/PlayerHealthStatus.h"

namespace game {
namespace {

// Lengths up to this count as zero, so Direction does not divide by them.
constexpr float kTiny = 0.00001f;
constexpr float kPi = 3.1415927f;
constexpr eng::Vec2 kFallbackGravity{0, -9.81f};

struct Side {
  int layer;
  std::string_view targetTag;
  int targetLayer;
  int bulletLayer;
  std::string_view bulletTag;
};

// Searched from the top by layer. Each bullet row repeats its shooter's row, so a shot can ask the
// same questions as whoever fired it; change the two together. The Water row hunts the Player tag
// but gives Ground for both layers and an empty bullet tag.
constexpr Side kSides[] = {
    {Layers::Water, Tags::Player, Layers::Ground, Layers::Ground, ""},
    {Layers::Player, Tags::Enemy, Layers::Enemy, Layers::PlayerBullet, Tags::PlayerBullet},
    {Layers::Enemy, Tags::Player, Layers::Player, Layers::EnemyBullet, Tags::EnemyBullet},
    {Layers::PlayerBullet, Tags::Enemy, Layers::Enemy, Layers::PlayerBullet, Tags::PlayerBullet},
    {Layers::EnemyBullet, Tags::Player, Layers::Player, Layers::EnemyBullet, Tags::EnemyBullet},
    {Layers::Ally, Tags::Enemy, Layers::Enemy, Layers::AllyBullet, Tags::AllyBullet},
    {Layers::AllyBullet, Tags::Enemy, Layers::Enemy, Layers::AllyBullet, Tags::AllyBullet},
};
// Returned for layers without a row. Its own -1 is not compared with anything, since the search
// covers kSides alone.
constexpr Side kNoSide{-1, "", Layers::Ground, Layers::Ground, ""};

const Side& sideOf(int layer) {
  for (const Side& s : kSides)
    if (s.layer == layer) return s;
  return kNoSide;
}

/// Where an object is in the world, with its depth (its own z plus its parents').
struct Place {
  eng::Vec2 p;
  float z;
};
// Without a parent the local position already is the world position, so the walk is skipped.
// Otherwise depth is a plain sum up the chain: z 1 under a parent at z 2 gives 3.
Place placeOf(const eng::GameObject& object) {
  if (object.parent() == nullptr) [[likely]]
    return {object.localPosition(), object.transform().z};
  float z = 0;
  for (const eng::GameObject* o = &object; o; o = o->parent()) z += o->transform().z;
  return {object.position(), z};
}

float squaredDistance(const Place& a, const Place& b) {
  const float dx = b.p.x - a.p.x, dy = b.p.y - a.p.y, dz = b.z - a.z;
  return dx * dx + dy * dy + dz * dz;
}

/// The nearest of a stream of candidates by their float distance sqrt(d2), the last of equals
/// winning. Squares are compared first: a larger square can still round to the same distance
/// only within a few ulps of the best, and only there are the roots taken.
class Nearest {
 public:
  void offer(eng::GameObject& o, float d2) {
    if (d2 > limit_) [[likely]]
      return;
    // With a best of 4, the next float above it still has the root 2 and takes over as a tie,
    // while 4.000003 lies inside the window but has a larger root and is dropped.
    if (d2 > bestD2_ && std::sqrt(d2) != std::sqrt(bestD2_)) return;
    best_ = &o;
    bestD2_ = d2;
    // The window moves with the best square. Once the best is 0 the limit is 0 too, so from then
    // on another object wins just by standing at the same place.
    limit_ = d2 * kTieWindow;
  }
  eng::GameObject* best() const { return best_; }

 private:
  static constexpr float kTieWindow = 1 + 1e-6f;
  static constexpr float kNone = std::numeric_limits<float>::infinity();
  eng::GameObject* best_ = nullptr;
  float bestD2_ = kNone;
  float limit_ = kNone;
};

// Falls back to a constant when there is no current engine or it has no physics world, so the
// launch solver still works.
eng::Vec2 gravity() {
  eng::Engine* engine = eng::Engine::current();
  eng::PhysicsWorld* world = engine ? engine->get<eng::PhysicsWorld>() : nullptr;
  return world ? world->gravity() : kFallbackGravity;
}

/// The object a hit on a collider lands on, whichever way it was found: the object of the
/// collider's body, or the collider's own without one.
eng::GameObject& hitObject(const eng::Collider& collider) {
  const eng::Rigidbody* body = collider.attachedRigidbody();
  return body ? body->gameObject() : collider.gameObject();
}

}  // namespace

float CommonClass::Distance(eng::Vec2 self, eng::Vec2 target) { return eng::Vec2::distance(self, target); }

// From (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8). Callers scale it, so a zero
// result means no push and no shot.
eng::Vec2 CommonClass::Direction(eng::Vec2 self, eng::Vec2 target) {
  const eng::Vec2 d = target - self;
  const float length = d.length();
  return length <= kTiny ? eng::Vec2{} : d / length;
}

// Solves the projectile equation for speed: h is how high the launch line stands above point1 at
// the target's distance, and the fall from that line must equal point1.y - point2.y + h. For 45
// degrees, a target 10 away at equal height and gravity -9.81, h is 10 and the speed is the root
// of 98.1, about 9.9.
eng::Vec2 CommonClass::CalculateVelocity(eng::Vec2 point1, eng::Vec2 point2, int power, float angle) {
  const float theta = angle * kPi / 180.0f;
  const float dx = point1.x - point2.x;
  const float h = std::fabs(dx) * std::tan(theta);
  const float c = std::cos(theta);
  float v = std::sqrt(dx * dx * gravity().y / (c * c * -2.0f * (point1.y - point2.y + h)));
  // No arc at this angle reaches a target above the line it leaves on: shoot straight.
  if (std::isnan(v)) return Direction(point1, point2) * static_cast<float>(power);
  // A capped shot keeps its angle and falls short. A target exactly on the launch line makes the
  // speed infinite, and this cap turns it into power.
  v = std::min(v, static_cast<float>(power));
  // The sign of the x difference picks the side, while h comes from the absolute distance, so the
  // shot rises equally to left and right.
  return Direction({}, {point2.x - point1.x, h}) * v;
}

eng::GameObject* CommonClass::Search_Target(const eng::GameObject* user, std::string_view target) {
  if (user == nullptr) return nullptr;
  const Place from = placeOf(*user);
  Nearest nearest;
  user->engine().forEachWithTag(target, [&](eng::GameObject& o) { nearest.offer(o, squaredDistance(from, placeOf(o))); });
  return nearest.best();
}

eng::Vec2 CommonClass::GetTriggerPosition(const eng::Collider& collider, eng::Vec2 origin) {
  return collider.closestPoint(origin);
}

eng::Vec2 CommonClass::GetCollisionPosition(const eng::Collision& collision) { return collision.point(); }

void CommonClass::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::RaycastHit& hit) {
  if (hit.collider == nullptr) return;
  Hit(damage, force, origin, hitObject(*hit.collider), GetTriggerPosition(*hit.collider, origin));
}

void CommonClass::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin,
                              std::span<const eng::RaycastHit> hits) {
  // Entries are not merged by body: three colliders of one character in the span mean three damage
  // calls and three pushes.
  for (const eng::RaycastHit& hit : hits) ApplyDamage(damage, force, origin, hit);
}

void CommonClass::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, const eng::Collider& collider) {
  Hit(damage, force, origin, hitObject(collider), GetTriggerPosition(collider, origin));
}

void CommonClass::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin,
                              const eng::Collision& collision) {
  if (collision.collider == nullptr) return;
  Hit(damage, force, origin, hitObject(*collision.collider), GetCollisionPosition(collision));
}

void CommonClass::ApplyDamage(const IntMinMax& damage, float force, eng::Vec2 origin, eng::GameObject& object) {
  Hit(damage, force, origin, object, object.position());
}

// The tag picks who takes the damage, and objects with other tags are just pushed. Damage comes
// before the push, so a KnockBack receiver already sees the reduced hit points.
void CommonClass::Hit(const IntMinMax& damage, float force, eng::Vec2 origin, eng::GameObject& object,
                      eng::Vec2 point) {
  if (object.compareTag(Tags::Player)) {
    PlayerHealth_Status::DecreaseHp(damage, point);
  } else if (object.compareTag(Tags::Enemy)) {
    // Every enemy template carries one; an enemy without it is only pushed.
    if (auto* health = object.getComponent<EnemyHealth>()) health->Damage(damage, point);
  }
  // Sent even when origin and point coincide; the push is then zero.
  object.sendMessage(&eng::Component::KnockBack, Direction(origin, point) * force);
}

std::string_view CommonClass::GetTargetTag(int yourLayer) { return sideOf(yourLayer).targetTag; }
int CommonClass::GetTargetLayer(int yourLayer) { return sideOf(yourLayer).targetLayer; }
std::string_view CommonClass::GetBulletTag(int layer) { return sideOf(layer).bulletTag; }
int CommonClass::GetBulletLayer(int layer) { return sideOf(layer).bulletLayer; }

std::string_view CommonClass::GetTargetTag(std::string_view yourTag) {
  if (yourTag == Tags::Player || yourTag == Tags::Ally) return Tags::Enemy;
  if (yourTag == Tags::Enemy) return Tags::Player;
  return "";
}

// Goes through the tag lookup so both answers agree; a tag without a target gives Ground.
int CommonClass::GetTargetLayer(std::string_view yourTag) {
  const std::string_view target = GetTargetTag(yourTag);
  if (target == Tags::Enemy) return Layers::Enemy;
  if (target == Tags::Player) return Layers::Player;
  return Layers::Ground;
}

void CommonClass::SetLayerRecursively(eng::GameObject* object, int layer) {
  if (object != nullptr) object->setLayerRecursively(layer);
}

}  // namespace game
