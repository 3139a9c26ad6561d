#pragma once
// The bot's steering: from what lies around the knight and where it wants to go, the stick and
// jump intent for this frame. It jumps walls, steps and gaps ahead, drops through a one-way
// platform when the goal is below, swims up in water, holds jump over a pit (wings glide on it),
// lets go of a wall it hangs on in the air, and backs off for a run-up when it makes no headway.
#include <optional>

#include "engine/core/Math.h"

namespace game::bot {

/// What the stick and the jump zone should say this frame.
struct Intent {
  int run = 0;        // -1 left, 0 still, 1 right
  bool drop = false;  // stick pulled down: through a one-way platform
  bool jump = false;  // jump zone held
  bool operator==(const Intent&) const = default;
};

/// The terrain on one side of the knight.
struct Side {
  bool wall = false;  // solid terrain just ahead, below head height
  bool gap = false;   // no floor a step ahead, within a short fall
  bool under = false; // the wall hangs: open below it (to dive under in water)
};

/// What the bot reads around the knight each frame (physics queries, Senses.h).
struct Surroundings {
  eng::Vec2 knight;
  eng::Vec2 velocity;
  bool landed = false;
  bool inWater = false;
  bool onOneWay = false;  // standing on a one-way platform
  bool pitBelow = false;  // nothing to land on for a long way down
  Side left, right;
  std::optional<eng::Vec2> ledge;  // the nearest floor within a jump above, to climb by
};

/// Where the bot heads, and how close counts as there.
struct Target {
  eng::Vec2 at;
  float reach = 0.5f;
};

class Pilot {
 public:
  static constexpr double kJumpHold = 0.9;      // a full jump's hold
  static constexpr double kStuckJump = 0.8;     // seconds without headway before jumping
  static constexpr double kStuckReverse = 3.0;  // ... before backing off
  static constexpr double kReverseFor = 0.7;
  static constexpr double kClimbFor = 3.0;     // seconds to get onto a ledge before giving up
  static constexpr float kHeadway = 0.5f;       // units that count as headway
  static constexpr float kLevel = 1.5f;         // a goal further up or down than this is above or below
  static constexpr float kNear = 4.0f;          // horizontally near enough to climb or drop to the goal
  static constexpr float kSwimLevel = 0.3f;     // in water, a near goal this much lower is dived to
  static constexpr float kStill = 0.5f;         // units a second up or down that count as hanging still

  /// The intent for this frame; `now` is the game time in seconds.
  Intent steer(const Surroundings& around, const Target& target, double now);
  /// Forgets a jump in progress and the headway clock (a new stage, a new scene).
  void reset();

 private:
  /// The target itself, or the ledge being climbed to get past what blocks the way.
  Target Heading(const Surroundings& around, const Target& target, double now);
  int Direction(const Surroundings& around, const Target& target, double now);
  bool WantsJump(const Surroundings& around, const Target& target, int direction, double now) const;
  bool Jumping(const Surroundings& around, bool wanted, double now);

  float progressX_ = 0;
  double progressTime_ = 0;
  double reverseUntil_ = -1;
  int reverseDirection_ = 0;
  std::optional<eng::Vec2> climb_;
  double climbUntil_ = 0;
  bool climbFailed_ = false;  // the last climb did not get onto its ledge: back off next
  bool jumping_ = false;
  double jumpStart_ = 0;
};

}  // namespace game::bot
