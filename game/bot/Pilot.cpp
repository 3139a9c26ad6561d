#include "game/bot/Pilot.h"

#include <cmath>

namespace game::bot {
namespace {

constexpr float kClimbReach = 0.3f;

int signOf(float value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

}  // namespace

Intent Pilot::steer(const Surroundings& around, const Target& goal, double now) {
  const Target target = Heading(around, goal, now);
  Intent intent;
  intent.run = Direction(around, target, now);
  // Hanging still in the air against a wall: pressing on keeps him stuck to its side, so let
  // go, land at its foot and jump again from there.
  const Side& ahead = intent.run > 0 ? around.right : around.left;
  const bool hanging = !around.landed && !around.inWater && std::abs(around.velocity.y) < kStill;
  if (intent.run != 0 && ahead.wall && hanging) intent.run = 0;
  const eng::Vec2 offset = target.at - around.knight;
  const bool near = std::abs(offset.x) < kNear;
  // Through a one-way floor to a goal below: near it, or when a wall ends the floor's way on.
  const Side& blocking = offset.x > 0 ? around.right : around.left;
  intent.drop = offset.y < -kLevel && (near || blocking.wall) && around.onOneWay;
  intent.jump = Jumping(around, WantsJump(around, target, intent.run, now), now);
  // Falling with nothing below: hold jump, so wings, when worn, glide over the pit.
  if (!around.landed && !around.inWater && around.velocity.y < 0 && around.pitBelow) intent.jump = true;
  return intent;
}

void Pilot::reset() { *this = Pilot{}; }

Target Pilot::Heading(const Surroundings& around, const Target& target, double now) {
  if (climb_) {
    const bool onLedge = around.landed && around.knight.y > climb_->y;
    if (!onLedge && now < climbUntil_) return {*climb_, kClimbReach};
    // A climb that failed is followed by backing off: the ledge may stay in view, and heading for
    // it again would keep him wedged where he is.
    climbFailed_ = !onLedge;
    climb_.reset();
    progressTime_ = now;
  }
  if (now - progressTime_ > kStuckReverse && around.ledge && !climbFailed_) {
    climb_ = around.ledge;
    climbUntil_ = now + kClimbFor;
    progressTime_ = now;
    return {*climb_, kClimbReach};
  }
  return target;
}

int Pilot::Direction(const Surroundings& around, const Target& target, double now) {
  const float dx = target.at.x - around.knight.x;
  int direction = std::abs(dx) > target.reach ? signOf(dx) : 0;
  // Diving under a hanging wall makes headway downward.
  const bool diving = around.inWater && (direction > 0 ? around.right : around.left).under;
  if (direction == 0 || diving || std::abs(around.knight.x - progressX_) > kHeadway) {
    progressX_ = around.knight.x;
    progressTime_ = now;
  }
  if (now < reverseUntil_) return reverseDirection_;
  if (now - progressTime_ > kStuckReverse) {
    // No headway for long: back off for a run-up, then try again.
    reverseDirection_ = -direction;
    reverseUntil_ = now + kReverseFor;
    progressTime_ = now;
    climbFailed_ = false;
    return reverseDirection_;
  }
  return direction;
}

bool Pilot::WantsJump(const Surroundings& around, const Target& target, int direction, double now) const {
  const eng::Vec2 offset = target.at - around.knight;
  const bool below = offset.y < -kLevel;
  const Side& ahead = direction > 0 ? around.right : around.left;
  // Swim up, unless diving to the goal (far below, or near and lower) or under a wall that hangs
  // into the water.
  if (around.inWater) {
    const bool lower = below || (std::abs(offset.x) < kNear && offset.y < -kSwimLevel);
    return !lower && !(direction != 0 && ahead.under);
  }
  if (offset.y > kLevel && std::abs(offset.x) < kNear) return true;
  if (direction == 0) return false;
  // A gap is walked into only toward a goal below and near; far off, the way may lead over it.
  const bool belowNear = below && std::abs(offset.x) < kNear;
  if (ahead.wall || (ahead.gap && !belowNear)) return true;
  return now - progressTime_ > kStuckJump;
}

bool Pilot::Jumping(const Surroundings& around, bool wanted, double now) {
  // A swimmer strokes while he wants to rise and lets the water take him down when not.
  if (around.inWater) {
    jumping_ = false;
    return wanted;
  }
  if (jumping_) {
    const double held = now - jumpStart_;
    // A full hold, or back on the ground after leaving it, ends the press.
    if (held >= kJumpHold || (around.landed && !around.inWater && held > 0.2)) jumping_ = false;
    return jumping_;
  }
  if (wanted && (around.landed || around.inWater)) {
    jumping_ = true;
    jumpStart_ = now;
  }
  return jumping_;
}

}  // namespace game::bot
