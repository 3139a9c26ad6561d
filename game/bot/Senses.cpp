#include "game/bot/Senses.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Vocabulary.h"

namespace game::bot {
namespace {

constexpr std::uint32_t bit(int layer) { return 1u << layer; }
constexpr std::uint32_t kSolid = bit(Layers::Ground);
constexpr std::uint32_t kFloor = kSolid | bit(Layers::OneWay);
constexpr std::uint32_t kWater = bit(Layers::Water);

constexpr float kFootProbe = 0.25f;  // how far under the feet still counts as standing
constexpr float kSoleHalfWidth = 0.3f;
constexpr float kWallReach = 0.8f;   // from the middle: a little beyond the knight's side
constexpr float kStepAhead = 1.0f;   // where the next step lands
constexpr float kShortFall = 3.0f;   // deeper than this ahead is a gap to jump
constexpr float kPitDepth = 5.0f;    // no floor this far down is a pit to glide over
constexpr float kClimbLow = 1.0f;    // a ledge is at least this far above the feet ...
constexpr float kClimbHigh = 3.5f;   // ... and at most this far: within a jump
constexpr float kLedgeSpacing = 0.5f;
constexpr int kLedgeSteps = 12;      // looked for this many spacings to either side
constexpr float kHeadroom = 1.0f;
constexpr float kUnderpassDepth = 1.0f;  // below the feet, where a hanging wall ends
const eng::Vec2 kDown{0, -1};

Side side(const eng::PhysicsWorld& physics, const Body& body, float direction) {
  Side out;
  const eng::Vec2 forward{direction, 0};
  // A wall: at the knees or the chest, solid terrain just beyond his side.
  for (float height : {-0.6f * body.halfHeight, 0.4f * body.halfHeight}) {
    if (physics.raycast(body.middle + eng::Vec2{0, height}, forward, kWallReach, kSolid)) out.wall = true;
  }
  // Open below the knees: the wall hangs, and one may pass beneath it.
  const float beneath = -body.halfHeight - kUnderpassDepth;
  out.under = out.wall && !physics.raycast(body.middle + eng::Vec2{0, beneath}, forward, kWallReach, kSolid);
  const eng::Vec2 step{body.middle.x + direction * kStepAhead, body.middle.y - body.halfHeight + 0.3f};
  out.gap = !physics.raycast(step, kDown, kShortFall, kFloor);
  return out;
}

/// Standing room on a floor within a jump above the feet at `x`, if any.
std::optional<eng::Vec2> ledgeAt(const eng::PhysicsWorld& physics, float x, float feet) {
  const eng::Vec2 above{x, feet + kClimbHigh};
  std::optional<eng::RaycastHit> floor = physics.raycast(above, kDown, kClimbHigh - kClimbLow, kFloor);
  // A ray that starts inside terrain meets it at once: no room there.
  if (!floor || floor->distance <= 0) return std::nullopt;
  if (physics.overlapPoint(floor->point + eng::Vec2{0, kHeadroom}, kSolid)) return std::nullopt;
  return floor->point;
}

std::optional<eng::Vec2> nearestLedge(const eng::PhysicsWorld& physics, const Body& body) {
  const float feet = body.middle.y - body.halfHeight;
  for (int step = 0; step <= kLedgeSteps; ++step) {
    for (float side : {1.0f, -1.0f}) {
      if (auto ledge = ledgeAt(physics, body.middle.x + side * static_cast<float>(step) * kLedgeSpacing, feet)) return ledge;
      if (step == 0) break;
    }
  }
  return std::nullopt;
}

}  // namespace

Surroundings sense(const eng::PhysicsWorld& physics, const Body& body) {
  Surroundings around;
  around.knight = body.middle;
  around.velocity = body.velocity;
  const eng::Vec2 feet{body.middle.x, body.middle.y - body.halfHeight + 0.1f};
  // The soles are as wide as the game's own landing check: the knight's round bottom may rest on
  // a floor's end while his middle is already past it.
  for (float across : {0.0f, -kSoleHalfWidth, kSoleHalfWidth}) {
    std::optional<eng::RaycastHit> floor = physics.raycast(feet + eng::Vec2{across, 0}, kDown, kFootProbe, kFloor);
    if (!floor) continue;
    around.landed = true;
    around.onOneWay = around.onOneWay || floor->collider->gameObject().layer() == Layers::OneWay;
  }
  // Floating at the surface, the feet are in the water: the game counts that as footing.
  around.inWater = physics.overlapPoint(feet, kWater) != nullptr;
  around.pitBelow = !physics.raycast(feet, kDown, kPitDepth, kFloor | kWater);
  around.left = side(physics, body, -1);
  around.right = side(physics, body, 1);
  around.ledge = nearestLedge(physics, body);
  return around;
}

}  // namespace game::bot
