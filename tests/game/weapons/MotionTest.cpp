// How shots move and turn: the straight launch with its spread, homing and thrust; the lobbed
// launch under gravity; the falling shot's glide, fall and sway; the four rotation rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/combat/CommonClass.h"
#include "game/weapons/FallingShot.h"
#include "game/weapons/ShotRotation.h"
#include "tests/game/weapons/ProjectileFixture.h"

namespace {

using projectile_test::kShotBody;
using projectile_test::ProjectileTest;
using projectile_test::straight;

constexpr const char* kPlain = R"("force": 0)";
// Seconds in one game step. The expected values below are worked out with it, so it must match the
// fixture's frame time.
constexpr float kStep = 0.02f;
constexpr float kGravity = -20;  // assets/data/settings.json

// Puts the component after the standard shot body, as one comma-separated run of JSON objects.
std::string with(const std::string& component) { return std::string(kShotBody) + ", " + component; }

void expectNear(eng::Vec2 actual, eng::Vec2 expected, float tolerance, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

using MotionTest = ProjectileTest;

TEST_F(MotionTest, AStraightShotFliesAtTheAimTurnedByFixdirAndIsThenLeftAlone) {
  struct Case {
    eng::Vec2 aim;  // from the shot
    float fixdir;
    eng::Vec2 velocity;
  };
  // The launch takes only the direction of the aim: (3, 4) has length 5, so at power 10 it gives
  // (6, 8). A positive fixdir turns counterclockwise, (10, 0) by 90 degrees giving (0, 10). A zero
  // aim has no direction and leaves the shot still.
  const Case cases[] = {{{3, 4}, 0, {6, 8}}, {{10, 0}, 90, {0, 10}}, {{0, -5}, -90, {-10, 0}}, {{0, 0}, 0, {0, 0}}};
  std::vector<eng::GameObject*> shots;
  float x = 0;
  for (const Case& c : cases) {
    // The cases fly in one scene, 50 units apart so that they do not meet.
    x += 50;
    shots.push_back(shot(6, {x, 0}, eng::Vec2{x, 0} + c.aim, kPlain, with(straight(10)), c.fixdir));
  }
  game.step();
  for (std::size_t i = 0; i < shots.size(); ++i) {
    expectNear(velocity(*shots[i]), cases[i].velocity, 1e-4f, "case " + std::to_string(i));
    // A velocity no launch here would give: if the motion wrote to the body again in the next five
    // steps, it would be lost.
    shots[i]->getComponent<game::Projectile>()->rigidbody()->setVelocity({1, 2});
  }
  game.step(5);
  for (const eng::GameObject* fired : shots) {
    EXPECT_EQ(velocity(*fired), (eng::Vec2{1, 2})) << "without homing or thrust the launch is all it does";
  }
}

TEST_F(MotionTest, TheSpreadTurnsEachShotOnceWithinAccuracy) {
  std::vector<eng::GameObject*> shots;
  for (int i = 0; i < 30; ++i)
    shots.push_back(shot(6, {0, 0}, {10, 0}, kPlain, with(R"({"type": "StraightShot", "accuracy": 10})")));
  game.step();
  std::vector<float> angles;
  for (const eng::GameObject* fired : shots) {
    const float angle = velocity(*fired).angle();
    EXPECT_LE(std::fabs(angle), 10.0001f);
    // The spread turns the shot without changing its speed, which is 25 when "power" is left out.
    EXPECT_NEAR(velocity(*fired).length(), 25, 1e-3);
    angles.push_back(angle);
  }
  const auto [low, high] = std::minmax_element(angles.begin(), angles.end());
  // Thirty draws from a window 20 degrees wide should span more than half of it; one turn shared
  // by the shots would span nothing.
  EXPECT_GT(*high - *low, 10) << "the turns differ from shot to shot";
  game.step(3);
  EXPECT_EQ(velocity(*shots[0]).angle(), angles[0]) << "drawn once, at launch";
}

TEST_F(MotionTest, ThrustAddsItsFactorEachFrameFromTheLaunchFrameOn) {
  eng::GameObject* fired =
      shot(6, {0, 0}, {10, 0}, kPlain, with(R"({"type": "StraightShot", "accuracy": 0, "power": 10, "thrust": 0.1})"));
  for (int frame = 1; frame <= 10; ++frame) {
    game.step();
    // Each frame adds a tenth of the launch speed, not of the current speed: 11 after the first
    // step and 20 after the tenth. Compounding would give about 25.9.
    EXPECT_NEAR(velocity(*fired).x, 10 * (1 + 0.1 * frame), 1e-3) << "frame " << frame;
  }
  EXPECT_NEAR(velocity(*fired).x, 20, 1e-3) << "twice the launch speed after the launch frame and nine more";
}

TEST_F(MotionTest, HomingBendsTheCourseTowardTheNearestTargetByFrameTimeTimesFollowPower) {
  struct Case {
    float followPower;
  };
  const Case cases[] = {{0}, {2}, {25}, {1000}};
  struct Made {
    eng::GameObject* shot;
    eng::GameObject* target;
  };
  std::vector<Made> made;
  float x = 0;
  for (const Case& c : cases) {
    const std::string launch = R"({"type": "StraightShot", "accuracy": 0, "power": 10, "FollowPower": )" +
                               std::to_string(c.followPower) + "}";
    // Set 100 apart so that the nearest target of each shot is its own.
    x += 100;
    made.push_back({shot(6, {x, 0}, {x + 10, 0}, kPlain, with(launch)), &foe({x, 5})->gameObject()});
  }
  // The launch step. The bending is measured from the next step on, starting from a known course.
  game.step();
  for (int frame = 0; frame < 5; ++frame) {
    // Moved before the step, so a shot that steered by an old target position would miss the
    // expected course.
    for (Made& m : made) m.target->setPosition(m.target->position() + eng::Vec2{1, 0});  // it moves away
    std::vector<eng::Vec2> before;
    for (const Made& m : made) before.push_back(velocity(*m.shot));
    game.step();
    for (std::size_t i = 0; i < made.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "FollowPower " << cases[i].followPower << ", frame " << frame);
      const float followPower = cases[i].followPower;
      if (followPower == 0) {
        // Exact equality: with no follow power the velocity is not even recomputed with rounding.
        EXPECT_EQ(velocity(*made[i].shot), before[i]);
        continue;
      }
      const eng::Vec2 course = before[i].normalized();
      // Read after the step: the expected course uses the positions as they stand at the end of
      // the frame.
      const eng::Vec2 aim = game::CommonClass::Direction(made[i].shot->position(), made[i].target->position());
      // The share of the way from course to aim covered in one frame: 2 gives 0.04, 25 gives 0.5,
      // and 1000 would give 20 but is capped at 1, which points straight at the target. The blend
      // is not brought back to unit length, so a shot slows in a sharp bend: halfway between two
      // directions at right angles, 10 drops to about 7.07.
      const float share = std::min(kStep * followPower, 1.0f);
      expectNear(velocity(*made[i].shot), (course + (aim - course) * share) * 10, 1e-3f);
    }
  }
}

TEST_F(MotionTest, ALobbedShotGetsTheArcToItsAimAsAnImpulse) {
  struct Case {
    const char* what;
    eng::Vec2 aim;  // from the shot
    float mass;
    float fixdir;
  };
  const Case cases[] = {
      {"an arc to the aim", {8, 0}, 1, 0},
      {"twice the mass", {8, 0}, 2, 0},
      {"turned", {8, 0}, 1, 10},
      {"an aim above the arc's reach: straight at full power", {1, 10}, 1, 0},
  };
  const std::string body = R"({"type": "Rigidbody", "mass": )";
  std::vector<eng::GameObject*> shots;
  float x = 0;
  for (const Case& c : cases) {
    x += 50;
    const std::string components = body + std::to_string(c.mass) +
                                   R"(}, {"type": "CircleCollider", "radius": 0.1, "isTrigger": true}, )" +
                                   R"({"type": "useGravityShot", "accuracy": 0})";
    shots.push_back(shot(6, {x, 0}, eng::Vec2{x, 0} + c.aim, kPlain, components, c.fixdir));
  }
  game.step();
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    // 25 and 60 stand for the values useGravityShot uses when its fields are left out, as they are
    // here; a change of those defaults must be made here too.
    const eng::Vec2 arc = game::CommonClass::CalculateVelocity(engine(), {0, 0}, c.aim, 25, 60);
    // As an impulse the arc is divided by the mass, so mass 2 starts at half the velocity. The
    // step that launches the shot also applies gravity once, -20 * 0.02 = -0.4 upward speed.
    expectNear(velocity(*shots[i]), arc.rotated(c.fixdir) / c.mass + eng::Vec2{0, kGravity * kStep}, 1e-3f);
  }
  // Makes sure the last case really takes the solver's fallback, a straight line at speed 25, and
  // not some arc.
  expectNear(game::CommonClass::CalculateVelocity(engine(), {0, 0}, cases[3].aim, 25, 60),
             cases[3].aim.normalized() * 25, 1e-4f, "the solver's straight answer");
  // The first shot was made at x = 50, so its aim lies at (58, 0).
  const eng::Vec2 aim = eng::Vec2{50, 0} + cases[0].aim;
  float nearest = 100;
  for (int frame = 0; frame < 100; ++frame) {
    // The position is seen once a frame, so the closest sample may lie a little off the true path;
    // the 0.3 below leaves room for that.
    nearest = std::min(nearest, eng::Vec2::distance(shots[0]->position(), aim));
    game.step();
  }
  EXPECT_LT(nearest, 0.3f) << "gravity carries it onto the aim";
}

class FallingShotTest : public ProjectileTest {
 protected:
  // Extra fields are appended right after "accuracy", so they must start with a comma.
  eng::GameObject* falling(eng::Vec2 at, eng::Vec2 aim, const std::string& fields, float fixdir = 0) {
    return shot(6, at, aim, kPlain, with(R"({"type": "FallingShot", "accuracy": 0)" + fields + "}"), fixdir);
  }
  static game::FallingShot& motion(const eng::GameObject& fired) { return *fired.getComponent<game::FallingShot>(); }
};

TEST_F(FallingShotTest, ItGlidesToItsDropPointInItsTimeThenFalls) {
  struct Case {
    const char* what;
    eng::Vec2 from, aim;
    std::string fields;
    float fixdir;
    eng::Vec2 drop;
  };
  // fixdir turns the drop point about the world origin, not about the shot. Near the origin (1, 5)
  // moves to about (0.12, 5.10); far out (200, 5) moves to about (196.1, 39.7), nearly 40 from the
  // shot, and is then cut to 20.
  const eng::Vec2 turnedNear = eng::Vec2{1, 5}.rotated(10);
  const eng::Vec2 turnedFar = eng::Vec2{200, 5}.rotated(10);
  const eng::Vec2 farFrom{200, 0};
  // The drop point is 5 above the aim, or above the shot itself with "SelfPosition", and at most
  // 20 from the start. From (100, 0) to (130, 5) is about 30.4, so the second case ends near
  // (119.7, 3.3).
  const Case cases[] = {
      {"five above the aim", {50, 0}, {54, 0}, "", 0, {54, 5}},
      {"no further than distance", {100, 0}, {130, 0}, "", 0,
       eng::Vec2{100, 0} + eng::Vec2{30, 5}.normalized() * 20},
      {"above itself", {150, 0}, {160, 0}, R"(, "mode": "SelfPosition")", 0, {150, 5}},
      {"turned about the origin, near it", {1, 0}, {1, 0}, "", 10, turnedNear},
      {"turned about the origin, far from it", farFrom, farFrom, "", 10,
       farFrom + (turnedFar - farFrom).normalized() * 20},
  };
  std::vector<eng::GameObject*> shots;
  for (const Case& c : cases) shots.push_back(falling(c.from, c.aim, c.fields, c.fixdir));
  game.step();
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    // The first step already fixes the drop point, while the glide has only begun.
    expectNear(motion(*shots[i]).targetPosition, cases[i].drop, 1e-3f);
    EXPECT_FALSE(motion(*shots[i]).falling());
  }
  EXPECT_GT(eng::Vec2::distance(cases[4].drop, cases[4].from + eng::Vec2{0, 5}),
            10 * eng::Vec2::distance(cases[3].drop, cases[3].from + eng::Vec2{0, 5}))
      << "the same turn moves a drop point far from the origin much further";

  game.stepSeconds(0.5);
  EXPECT_GT(eng::Vec2::distance(shots[0]->position(), cases[0].from), 0.7 * 5.0)
      << "the ease is fast at first: past 70 % of the way at half time";
  ASSERT_TRUE(game.stepUntil([&] { return motion(*shots[0]).falling(); }, 40));
  EXPECT_NEAR(now(), 1.0, 0.05) << "the glide lasts its time";
  // The glide takes the same time whatever its length, so the others must be falling in the same
  // step as the first.
  for (std::size_t i = 0; i < shots.size(); ++i) {
    EXPECT_TRUE(motion(*shots[i]).falling());
    expectNear(shots[i]->position(), cases[i].drop, 0.02f, cases[i].what);
  }
}

TEST_F(FallingShotTest, WithoutAGlideItFallsFromWhereItWasMadeInItsFirstStep) {
  eng::GameObject* fired = falling({3, 2}, {10, 10}, R"(, "time": 0, "swing": 0)");
  game.step();
  EXPECT_TRUE(motion(*fired).falling());
  // With no glide the aim (10, 10) plays no part. The first step gives a downward speed of 0.04,
  // and "swing" 0 keeps the sideways speed at zero.
  expectNear(velocity(*fired), {0, -2 * kStep}, 1e-5f);
  expectNear(fired->position(), {3, 2}, 0.01f);
}

TEST_F(FallingShotTest, ItsFallNeverPassesSpeedNorItsSwaySwingAndAllSwayInStep) {
  eng::GameObject* first = falling({0, 0}, {0, 0}, R"(, "time": 0, "speed": 3, "swing": 1.5)");
  game.stepSeconds(0.3);
  // Made 0.3 seconds after the first: a sway timed from each shot's own launch would put the two
  // out of step.
  eng::GameObject* second = falling({50, 0}, {50, 0}, R"(, "time": 0, "speed": 3, "swing": 1.5)");
  float lowest = 0, left = 0, right = 0;
  std::vector<double> turns;  // times the sway changed sides
  float last = 0;
  for (int frame = 0; frame < 200; ++frame) {
    game.step();
    const eng::Vec2 v = velocity(*first);
    EXPECT_GE(v.y, -3.0001f);
    EXPECT_LE(std::fabs(v.x), 1.5001f);
    EXPECT_EQ(velocity(*second).x, v.x) << "one clock sways them all";
    // The first frame is skipped because there is no earlier sample to compare its side with.
    if (frame > 0 && (v.x < 0) != (last < 0)) turns.push_back(now());
    last = v.x;
    lowest = std::min(lowest, v.y);
    left = std::min(left, v.x);
    right = std::max(right, v.x);
  }
  EXPECT_FLOAT_EQ(lowest, -3) << "it reaches its top speed";
  // Samples may fall beside the peak of the sway, so 1.45 out of 1.5 counts as reaching it.
  EXPECT_LT(left, -1.45f);
  EXPECT_GT(right, 1.45f);
  ASSERT_GE(turns.size(), 3u);
  for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], 1, 0.03) << "a half sway a swingtime";
}

TEST_F(MotionTest, SpinRotGivesOneAngularImpulseOfItsTorqueAtLaunch) {
  const std::string heavy = R"({"type": "Rigidbody", "gravityScale": 0}, )"
                            R"({"type": "CircleCollider", "radius": 0.5, "density": 20, "isTrigger": true})";
  eng::GameObject* spun = shot(6, {0, 0}, {0, 0}, kPlain, heavy + R"(, {"type": "SpinRot"})");
  eng::GameObject* counter = shot(6, {50, 0}, {50, 0}, kPlain, heavy + R"(, {"type": "SpinRot", "Torque": 30})");
  // Has no SpinRot: it is given the same impulse by hand, as a reference for what a single one
  // does.
  eng::GameObject* twin = shot(6, {100, 0}, {100, 0}, kPlain, heavy);
  game.step();
  // Given after the launch step, with the rotation matched, so both bodies go through the same
  // three steps. A torque repeated each frame would leave the first spinning far faster than this
  // one.
  twin->getComponent<game::Projectile>()->rigidbody()->addTorque(-30, eng::ForceMode::Impulse);
  twin->setRotation(spun->rotation());
  auto spin = [](const eng::GameObject& o) { return o.getComponent<game::Projectile>()->rigidbody()->angularVelocity(); };
  EXPECT_LT(spin(*spun), 0) << "a negative torque turns it clockwise";
  EXPECT_FLOAT_EQ(spin(*counter), -spin(*spun));
  game.step(3);
  EXPECT_NEAR(spin(*spun), spin(*twin), 1e-3f * std::fabs(spin(*twin))) << "one impulse, given once";
  EXPECT_LT(spun->rotation(), 0);
}

TEST_F(MotionTest, ForwardRotLeadsWithTheRightHandSideAndNoRotHoldsItUpright) {
  struct Case {
    const char* what;
    eng::Vec2 aim;  // from the shot: (0, 0) keeps it still
    std::string components;
    float rotation;
  };
  const std::string forward = R"({"type": "ForwardRot"})";
  const std::string upright = R"(, {"type": "SpinRot"}, {"type": "NoRot"})";
  // Rotation follows the velocity: (-1, 1) gives 135 degrees and (0, -1) gives -90. A still shot
  // has no direction to follow and keeps the 20 it was given below. NoRot holds 90 degrees even
  // against the impulse of SpinRot.
  const Case cases[] = {
      {"flying up and left", {-1, 1}, straight(10) + ", " + forward, 135},
      {"flying down", {0, -1}, straight(10) + ", " + forward, -90},
      {"still", {0, 0}, straight(10) + ", " + forward, 20},
      {"spinning, upright", {1, 1}, straight(10) + upright, 90},
  };
  std::vector<eng::GameObject*> shots;
  float x = 0;
  for (const Case& c : cases) {
    x += 50;
    shots.push_back(shot(6, {x, 0}, eng::Vec2{x, 0} + c.aim, kPlain, with(c.components)));
    shots.back()->setRotation(20);
  }
  game.step(3);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    // Compares angles modulo a full turn, so 135 and -225 count as equal.
    EXPECT_NEAR(std::remainder(shots[i]->rotation() - cases[i].rotation, 360.0f), 0, 1e-3) << cases[i].what;
  }
}

TEST_F(MotionTest, InvertByRotationMirrorsAPictureThatPointsLeft) {
  struct Case {
    float rotation;
    float scaleY;
  };
  // The mirrored half lies strictly between 90 and 270 degrees; both ends stay unmirrored. Angles
  // outside one turn are folded first: -100 counts as 260 and 550 as 190, both mirrored, while -45
  // counts as 315 and is not.
  const Case cases[] = {{0, 1},     {45, 1},    {90, 1},     {91, -1},  {180, -1},
                        {269, -1},  {270, 1},   {-100, -1},  {550, -1}, {-45, 1}};
  std::vector<eng::GameObject*> objects;
  for (const Case& c : cases) {
    eng::GameObject* o = engine().createObject("Picture");
    o->addComponent<game::invertByRotation>();
    o->setRotation(c.rotation);
    // The old scale does not survive: (3, 2) becomes (1, 1) or (1, -1), so an object with this
    // component cannot keep a size set through its local scale.
    o->setLocalScale({3, 2});
    objects.push_back(o);
  }
  game.step();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i]->localScale(), (eng::Vec2{1, cases[i].scaleY})) << "at " << cases[i].rotation << " degrees";
  }
}

}  // namespace
