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
constexpr float kWallReach = 0.8f;   // from the middle: a little beyond the knight's side
constexpr float kStepAhead = 1.0f;   // where the next step lands
constexpr float kShortFall = 3.0f;   // deeper than this ahead is a gap to jump
constexpr float kPitDepth = 5.0f;    // no floor this far down is a pit to glide over
const eng::Vec2 kDown{0, -1};

Side side(const eng::PhysicsWorld& physics, const Body& body, float direction) {
  Side out;
  const eng::Vec2 forward{direction, 0};
  // A wall: at the knees or the chest, solid terrain just beyond his side.
  for (float height : {-0.6f * body.halfHeight, 0.4f * body.halfHeight}) {
    if (physics.raycast(body.middle + eng::Vec2{0, height}, forward, kWallReach, kSolid)) out.wall = true;
  }
  const eng::Vec2 step{body.middle.x + direction * kStepAhead, body.middle.y - body.halfHeight + 0.3f};
  out.gap = !physics.raycast(step, kDown, kShortFall, kFloor);
  return out;
}

}  // namespace

Surroundings sense(const eng::PhysicsWorld& physics, const Body& body) {
  Surroundings around;
  around.knight = body.middle;
  around.velocity = body.velocity;
  const eng::Vec2 feet{body.middle.x, body.middle.y - body.halfHeight + 0.1f};
  std::optional<eng::RaycastHit> floor = physics.raycast(feet, kDown, kFootProbe, kFloor);
  around.landed = floor.has_value();
  around.onOneWay = floor && floor->collider->gameObject().layer() == Layers::OneWay;
  around.inWater = physics.overlapPoint(body.middle, kWater) != nullptr;
  around.pitBelow = !physics.raycast(feet, kDown, kPitDepth, kFloor | kWater);
  around.left = side(physics, body, -1);
  around.right = side(physics, body, 1);
  return around;
}

}  // namespace game::bot
