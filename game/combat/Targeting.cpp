#include "game/combat/Targeting.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"

namespace game {
namespace {

constexpr float kTiny = 0.00001f;

/// Where an object is in the world, with its depth (its own z plus its parents').
struct Place {
  eng::Vec2 position;
  float z;
};
Place placeOf(const eng::GameObject& object) {
  if (object.parent() == nullptr) [[likely]]
    return {object.localPosition(), object.transform().z};
  float z = 0;
  for (const eng::GameObject* o = &object; o; o = o->parent()) z += o->transform().z;
  return {object.position(), z};
}

float squaredDistance(const Place& a, const Place& b) {
  const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y, dz = b.z - a.z;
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
    if (d2 > bestD2_ && std::sqrt(d2) != std::sqrt(bestD2_)) return;
    best_ = &o;
    bestD2_ = d2;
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

}  // namespace

float Targeting::Distance(eng::Vec2 self, eng::Vec2 target) { return eng::Vec2::distance(self, target); }

eng::Vec2 Targeting::Direction(eng::Vec2 self, eng::Vec2 target) {
  const eng::Vec2 d = target - self;
  const float length = d.length();
  return length <= kTiny ? eng::Vec2{} : d / length;
}

eng::GameObject* Targeting::Search_Target(const eng::GameObject* user, std::string_view target) {
  if (user == nullptr) return nullptr;
  const Place from = placeOf(*user);
  Nearest nearest;
  user->engine().forEachWithTag(target, [&](eng::GameObject& o) { nearest.offer(o, squaredDistance(from, placeOf(o))); });
  return nearest.best();
}

}  // namespace game
