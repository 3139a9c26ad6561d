// The bot's steering decisions, from hand-made surroundings: where a wrong rule would hide in a
// whole run (a jump that never comes, a drop taken on solid ground).
#include <gtest/gtest.h>

#include "game/bot/Pilot.h"

namespace game::bot {
namespace {

/// The knight standing at the origin on solid ground, nothing around.
Surroundings standing() {
  // Fields not set here keep the defaults of Surroundings, so each case below states only what
  // differs from plain standing.
  Surroundings around;
  around.landed = true;
  return around;
}

// One row of the table: what the bot senses, where it wants to go, and the whole intent expected.
// A key left out of `expected` must stay unpressed, so {.run = 1} also checks that there is no
// jump and no drop.
struct Case {
  const char* name;
  Surroundings around;
  Target target;
  Intent expected;
};

// Takes its surroundings by value, so a change stays within one case. The change is a plain
// function pointer, so the lambdas passed in cannot capture anything.
Surroundings with(Surroundings around, void (*change)(Surroundings&)) {
  change(around);
  return around;
}

/// Standing against a wall on the right with a ledge up on it.
Surroundings underALedge() {
  return with(standing(), [](Surroundings& s) {
    s.right.wall = true;
    s.ledge = eng::Vec2{1, 3};
  });
}

TEST(PilotTest, DecidesFromTheSurroundings) {
  // Places are measured from the knight at the origin. belowRight and farBelowRight are both 5
  // down and differ only in distance across, 2 against 20, which decides whether a gap is walked
  // into or jumped.
  const Target right{{10, 0}}, belowRight{{2, -5}}, farBelowRight{{20, -5}}, aboveRight{{2, 4}}, here{{0, 0}};
  const Case cases[] = {
      {"runs toward the goal", standing(), right, {.run = 1}},
      {"jumps a wall ahead", with(standing(), [](Surroundings& s) { s.right.wall = true; }), right, {.run = 1, .jump = true}},
      {"jumps a gap ahead", with(standing(), [](Surroundings& s) { s.right.gap = true; }), right, {.run = 1, .jump = true}},
      {"ignores a wall behind", with(standing(), [](Surroundings& s) { s.left.wall = true; }), right, {.run = 1}},
      {"walks into a gap toward a goal below", with(standing(), [](Surroundings& s) { s.right.gap = true; }), belowRight,
       {.run = 1}},
      {"jumps a gap toward a goal below but far off", with(standing(), [](Surroundings& s) { s.right.gap = true; }),
       farBelowRight, {.run = 1, .jump = true}},
      {"drops through a one-way platform to a goal below", with(standing(), [](Surroundings& s) { s.onOneWay = true; }),
       belowRight, {.run = 1, .drop = true}},
      {"never drops on solid ground", standing(), belowRight, {.run = 1}},
      {"drops through a one-way platform that a wall ends, to a goal far below",
       with(standing(), [](Surroundings& s) { s.onOneWay = s.right.wall = true; }), farBelowRight,
       {.run = 1, .drop = true, .jump = true}},
      {"lets go of a wall it hangs still on in the air", with(standing(), [](Surroundings& s) {
         // The velocity stays zero, which makes this hanging rather than falling: the falling case
         // with a wall, at -3, keeps running.
         s.landed = false;
         s.right.wall = true;
       }), right, {}},
      {"climbs toward a goal above", standing(), aboveRight, {.run = 1, .jump = true}},
      {"swims up in water", with(standing(), [](Surroundings& s) { s.landed = false; s.inWater = true; }), right,
       {.run = 1, .jump = true}},
      {"holds jump falling over a pit", with(standing(), [](Surroundings& s) {
         s.landed = false;
         s.velocity = {0, -3};
         // The pit is what asks for the jump here; falling at the same speed without one gives
         // none.
         s.pitBelow = true;
       }), right, {.run = 1, .jump = true}},
      {"cannot jump in the air", with(standing(), [](Surroundings& s) {
         s.landed = false;
         s.velocity = {0, -3};
         s.right.wall = true;
       }), right, {.run = 1}},
      {"dives to a near place lower in the water", with(standing(), [](Surroundings& s) {
         s.landed = false;
         s.inWater = true;
       }), {{2, -1}}, {.run = 1}},
      {"dives under a wall hanging into the water", with(standing(), [](Surroundings& s) {
         s.landed = false;
         s.inWater = true;
         // With `under` set the wall can be passed from below, so the bot stops swimming up even
         // though the goal is level with it.
         s.right.wall = s.right.under = true;
       }), right, {.run = 1}},
      {"stands at the goal", standing(), here, {}},
  };
  for (const Case& c : cases) {
    // A new pilot for each row, since one keeps its jump and its timers between calls.
    Pilot pilot;
    EXPECT_EQ(pilot.steer(c.around, c.target, 0), c.expected) << c.name;
  }
}

TEST(PilotTest, HoldsAJumpThenLetsGoOnLanding) {
  Pilot pilot;
  Surroundings wall = with(standing(), [](Surroundings& s) { s.right.wall = true; });
  const Target right{{10, 0}};
  ASSERT_TRUE(pilot.steer(wall, right, 0).jump);
  // No wall is left in view and the knight is off the ground, so a jump at 0.5 can only be the one
  // begun at 0.
  Surroundings rising = with(standing(), [](Surroundings& s) {
    s.landed = false;
    s.velocity = {0, 4};
  });
  EXPECT_TRUE(pilot.steer(rising, right, 0.5).jump) << "released before the full hold";
  EXPECT_FALSE(pilot.steer(standing(), right, 0.6).jump) << "still held after landing";
}

TEST(PilotTest, JumpsThenBacksOffWhenMakingNoHeadway) {
  Pilot pilot;
  const Target right{{10, 0}};
  EXPECT_EQ(pilot.steer(standing(), right, 0), (Intent{.run = 1}));
  // The knight has not moved since time 0, and level floor alone asks for no jump, so this one
  // comes from the lack of headway.
  EXPECT_TRUE(pilot.steer(standing(), right, Pilot::kStuckJump + 0.1).jump);
  EXPECT_EQ(pilot.steer(standing(), right, Pilot::kStuckReverse + 0.1).run, -1);
  // Backing off began at kStuckReverse + 0.1, so it ends at kStuckReverse + kReverseFor + 0.1;
  // this call comes 0.1 later.
  EXPECT_EQ(pilot.steer(standing(), right, Pilot::kStuckReverse + Pilot::kReverseFor + 0.2).run, 1);
}

TEST(PilotTest, ClimbsOntoALedgeWhenAWallStopsIt) {
  Pilot pilot;
  const Target right{{10, 0}};
  const Surroundings blocked = underALedge();
  // The intent is not checked: the call gives the pilot an earlier time and place to measure
  // headway from.
  pilot.steer(blocked, right, 0);
  const Intent climbing = pilot.steer(blocked, right, Pilot::kStuckReverse + 0.1);
  EXPECT_EQ(climbing.run, 1) << "toward the ledge, not backing off";
  // The ledge is at height 3 and the knight's position is his middle, so 3.8 has him standing on
  // top of it.
  Surroundings onLedge = with(standing(), [](Surroundings& s) { s.knight = {1, 3.8f}; });
  EXPECT_EQ(pilot.steer(onLedge, right, Pilot::kStuckReverse + 1).run, 1) << "on the ledge, on toward the goal";
}

TEST(PilotTest, BacksOffAfterAClimbThatFailed) {
  Pilot pilot;
  const Target right{{10, 0}};
  const Surroundings wedged = underALedge();
  pilot.steer(wedged, right, 0);
  const double climbed = Pilot::kStuckReverse + 0.1;
  ASSERT_EQ(pilot.steer(wedged, right, climbed).run, 1) << "toward the ledge";
  const double failed = climbed + Pilot::kClimbFor + 0.1;
  // Lets the pilot see that the climb's time has run out with the knight still at the origin. The
  // check below then waits another full kStuckReverse from here.
  pilot.steer(wedged, right, failed);
  EXPECT_EQ(pilot.steer(wedged, right, failed + Pilot::kStuckReverse + 0.1).run, -1)
      << "still stuck with the ledge in view: backs off, not the same climb again";
}

}  // namespace
}  // namespace game::bot
