/*
 * Injects touches, mouse, key and pad changes into an engine with no real device and checks the
 * state the game reads after each frame. Injected changes wait in the input system until frame()
 * steps the engine, and a press and release given together are spread over two frames so that
 * neither is lost. Touches and switches are checked from tables, where a case holds what to inject
 * and the test body compares the state frame by frame. The remaining tests cover the waiting
 * itself, several pads driving one game, and key names.
 */
#include <functional>
#include <string>
#include <vector>

#include "InputFixture.h"

using namespace eng;
using namespace eng::testing;

namespace {

// One call to injectTouch; at is in screen pixels with y up.
struct Press {
  int finger;
  TouchPhase phase;
  Vec2 at;
};

// Both lists run in step, one entry for each frame, and the test refuses a case where their
// lengths differ. An empty list of presses is a frame without input, and an empty string is a
// frame in which no touch is listed.
struct TouchCase {
  const char* name;
  std::vector<std::vector<Press>> frames;  // injected before each frame
  std::vector<std::string> expected;       // touches seen in each frame
};

// Found by gtest through the argument's type, so a failing case shows its name instead of a dump
// of the struct's bytes.
void PrintTo(const TouchCase& c, std::ostream* out) { *out << c.name; }

class TouchPhases : public InputFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchPhases, FollowTheFingersFrameByFrame) {
  const TouchCase& c = GetParam();
  ASSERT_EQ(c.frames.size(), c.expected.size());
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    for (const Press& p : c.frames[i]) input.injectTouch(p.finger, p.phase, p.at);
    frame();
    EXPECT_EQ(describeTouches(input), c.expected[i]) << "frame " << i + 1;
  }
}

constexpr auto B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended, C = TouchPhase::Canceled;

// In Drag two moves in one frame merge into one, with the delta taken from the last frame: 30,25 -
// 10,20 = 20,5. A move in the frame of the press only shifts where the touch began, so no delta is
// shown. In LiftAndPressAgain the lift takes the whole second frame; the new press waits for the
// third and its move waits with it, giving "began 55,60". The lambda names the cases, and gtest
// accepts only unique names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchPhases,
    ::testing::Values(
        TouchCase{"TapInOneFrame",
                  {{{0, B, {10, 20}}, {0, E, {10, 20}}}, {}, {}},
                  {"0 began 10,20", "0 ended 10,20", ""}},
        TouchCase{"Drag",
                  {{{0, B, {10, 20}}}, {{0, M, {15, 20}}, {0, M, {30, 25}}}, {}, {{0, E, {30, 25}}}, {}},
                  {"0 began 10,20", "0 moved 30,25 d20,5", "0 stationary 30,25", "0 ended 30,25", ""}},
        TouchCase{"MovesInTheFrameItBeganKeepTheLastPosition",
                  {{{0, B, {10, 20}}, {0, M, {12, 20}}}, {}},
                  {"0 began 12,20", "0 stationary 12,20"}},
        TouchCase{"TwoFingers",
                  {{{0, B, {10, 20}}}, {{1, B, {300, 50}}, {0, M, {11, 20}}}, {{0, E, {11, 20}}}, {}},
                  {"0 began 10,20", "0 moved 11,20 d1,0 | 1 began 300,50",
                   "0 ended 11,20 | 1 stationary 300,50", "1 stationary 300,50"}},
        TouchCase{"Cancel",
                  {{{0, B, {10, 20}}}, {{0, C, {10, 20}}}, {}},
                  {"0 began 10,20", "0 canceled 10,20", ""}},
        TouchCase{"LiftAndPressAgainInOneFrame",
                  {{{0, B, {10, 20}}}, {{0, E, {10, 20}}, {0, B, {50, 60}}, {0, M, {55, 60}}}, {}},
                  {"0 began 10,20", "0 ended 10,20", "0 began 55,60"}},
        TouchCase{"FingersNeverDownAreIgnored", {{{3, M, {10, 20}}, {3, E, {10, 20}}}}, {""}}),
    [](const ::testing::TestParamInfo<TouchCase>& p) { return std::string(p.param.name); });

// Mouse buttons and keys follow the same rules: one change a frame, nothing lost.
struct SwitchCase {
  const char* name;
  // Hides which device is driven, so one test body can check a mouse button and a key by the same
  // rules.
  std::function<void(Input&, bool down)> inject;
  std::function<std::string(const Input&)> read;  // "held down up" as 0/1
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class Switches : public InputFixture, public ::testing::WithParamInterface<SwitchCase> {};

// The steps build on one another: each starts from the state the last one left, so they can't be
// reordered or removed singly.
TEST_P(Switches, PressHoldReleaseAndQuickClicks) {
  const SwitchCase& c = GetParam();
  // Applies all the changes before a single frame and returns what that frame shows, so {true,
  // false} is a click within one frame.
  auto step = [&](std::vector<bool> changes) {
    for (bool down : changes) c.inject(input, down);
    frame();
    return c.read(input);
  };
  EXPECT_EQ(step({true}), "held down -");
  EXPECT_EQ(step({}), "held - -");
  EXPECT_EQ(step({true}), "held - -") << "a second press of a held one changes nothing";
  EXPECT_EQ(step({false}), "- - up");
  EXPECT_EQ(step({}), "- - -");
  EXPECT_EQ(step({true, false}), "held down -") << "a click inside one frame is pressed first";
  EXPECT_EQ(step({}), "- - up") << "and released in the next frame";
  // Presses again so that the next step can release and press a held switch within one frame. That
  // frame shows just the release, and the new press arrives one frame later.
  EXPECT_EQ(step({true}), "held down -");
  EXPECT_EQ(step({false, true}), "- - up");
  EXPECT_EQ(step({}), "held down -");
}

// Writes a dash for each flag that is not set, so the three places stay put: held and down without
// up gives "held down -".
std::string flags(bool held, bool down, bool up) {
  return std::string(held ? "held" : "-") + (down ? " down" : " -") + (up ? " up" : " -");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, Switches,
    ::testing::Values(
        SwitchCase{"MouseRight", [](Input& in, bool down) { in.injectMouseButton(MouseButton::Right, down); },
                   [](const Input& in) {
                     // Also checks in every step that the neighbouring button stays up, which
                     // would show a change applied to the wrong one.
                     EXPECT_FALSE(in.mouseButton(MouseButton::Left));
                     return flags(in.mouseButton(MouseButton::Right), in.mouseButtonDown(MouseButton::Right),
                                  in.mouseButtonUp(MouseButton::Right));
                   }},
        SwitchCase{"KeySpace", [](Input& in, bool down) { in.injectKey(keyFromName("Space"), down); },
                   [](const Input& in) {
                     Key space = keyFromName("Space");
                     EXPECT_FALSE(in.key(keyFromName("A")));
                     return flags(in.key(space), in.keyDown(space), in.keyUp(space));
                   }}),
    [](const ::testing::TestParamInfo<SwitchCase>& p) { return std::string(p.param.name); });

// State may change only inside a frame, so that all code running in one frame sees the same input.
// Between the injections and frame() the old values must still be read.
TEST_F(InputFixture, InjectedEventsWaitForTheNextFrame) {
  input.injectTouch(0, TouchPhase::Began, {5, 6});
  input.injectMouseMove({7, 8});
  input.injectKey(keyFromName("D"), true);
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), Vec2{});
  EXPECT_FALSE(input.key(keyFromName("D")));
  frame();
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.mousePosition(), (Vec2{7, 8}));
  // The lower-case name finds the same key that was injected as "D".
  EXPECT_TRUE(input.keyDown(keyFromName("d")));
}

TEST_F(InputFixture, AnyPadDrivesAndAQuickPressIsNotLost) {
  input.injectPadButton(0, PadButton::South, true);
  input.injectPadAxis(0, PadAxis::LeftX, 0.5f);
  frame();
  // Pad 0 holds South all along, so this press shows up only if each pad's changes are counted
  // separately. Its release waits for the next frame.
  input.injectPadButton(1, PadButton::South, true);
  input.injectPadButton(1, PadButton::South, false);
  // The pads are compared by distance from the centre, not by value: -0.8 wins over 0.5 because
  // 0.8 is larger. Once pad 1 returns to 0, pad 0's 0.5 is read again.
  input.injectPadAxis(1, PadAxis::LeftX, -0.8f);
  frame();
  EXPECT_TRUE(input.padButtonDown(PadButton::South)) << "pressed on the second pad";
  EXPECT_FLOAT_EQ(input.padAxis(PadAxis::LeftX), -0.8f) << "the pad pushed furthest";
  input.injectPadAxis(1, PadAxis::LeftX, 0);
  frame();
  EXPECT_TRUE(input.padButton(PadButton::South)) << "released on pad 1 a frame later, still held on pad 0";
  EXPECT_FALSE(input.padButtonDown(PadButton::South));
  EXPECT_FLOAT_EQ(input.padAxis(PadAxis::LeftX), 0.5f);
  input.injectPadButton(0, PadButton::South, false);
  frame();
  EXPECT_FALSE(input.padButton(PadButton::South));
  EXPECT_FALSE(input.padButton(PadButton::North));
}

// Uses no fixture and starts nothing, so names must resolve before any engine or SDL subsystem is
// running.
TEST(KeyNames, ResolveWithoutSdlInit) {
  for (const char* name :
       {"Space", "A", "D", "S", "Left", "Right", "Down", "Up", "Escape", "Return", "Left Shift"}) {
    Key key = keyFromName(name);
    // 0 is the answer for a name that matches no key, so a real key may never have it.
    EXPECT_NE(key, 0) << name;
    EXPECT_EQ(keyName(key), name);
  }
  EXPECT_EQ(keyFromName("a"), keyFromName("A"));
  EXPECT_EQ(keyFromName("NoSuchKey"), 0);
  EXPECT_EQ(keyFromName(""), 0);
}

}  // namespace
