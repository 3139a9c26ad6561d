// Real SDL events pushed into SDL's queue under the dummy video driver.
#include <SDL2/SDL.h>

#include <fstream>
#include <vector>

#include "InputFixture.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using namespace eng;
using namespace eng::testing;

namespace {

// SDL is started once for the whole suite, so the tests share one event queue; SetUp empties it
// before each body. The helpers fill in only the event fields a test needs and push them, and
// nothing reaches input until frame() steps the engine. They return void because gtest's ASSERT
// macros need that, and a failed one leaves only the helper, not the test that called it.
class DeviceEventsTest : public InputFixture {
 protected:
  static void SetUpTestSuite() {
    // The hint has to be set before SDL_Init, which is where SDL picks its video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }
  void SetUp() override {
    // Pumping first moves events SDL has not yet collected into the queue, where the flush can
    // remove them. With the flush alone they would turn up later, in the first frame of the test.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
  // number on an error, so comparing with 1 catches both ways of losing an event.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // Takes SDL's touch coordinates: fractions of the window from 0 to 1, with y growing downwards.
  static void finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  // Coordinates are window pixels counted from the top, and which names the mouse;
  // SDL_TOUCH_MOUSEID there marks an event SDL made from a finger.
  static void mouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  static void mouseMotion(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  // A non-zero repeat marks a key-down sent because the key is still held, not a new press.
  static void key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    push(e);
  }
  static void window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    push(e);
  }
};

TEST_F(DeviceEventsTest, FingersBecomePixelsMeasuredUpFromTheBottom) {
  const SDL_FingerID big = 0x7fff0001;
  // On the 400 × 200 screen x is 0.25 * 400 = 100 and y is 200 - 0.25 * 200 = 150.
  finger(SDL_FINGERDOWN, 5, big, 0.25f, 0.25f);
  frame();
  EXPECT_EQ(describeTouches(input), "0 began 100,150");
  // Moves to 200,100, so the delta from 100,150 is 100,-50: down the screen is negative. The
  // second finger's 1.0,1.0 is the bottom right corner, 400,0.
  finger(SDL_FINGERMOTION, 5, big, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 5, 12, 1.0f, 1.0f);
  frame();
  EXPECT_EQ(describeTouches(input), "0 moved 200,100 d100,-50 | 1 began 400,0")
      << "device ids become 0, 1, ...";
  // The second finger sends nothing in this frame, yet it stays listed as stationary and keeps
  // number 1 while finger 0 ends.
  finger(SDL_FINGERUP, 5, big, 0.5f, 0.5f);
  frame();
  EXPECT_EQ(describeTouches(input), "0 ended 200,100 | 1 stationary 400,0");
}

TEST_F(DeviceEventsTest, MouseAndFingersNeverStandInForEachOther) {
  // The fixture never sets this hint itself, and SDL_GetHint gives null for an unset one, so "0"
  // has to come from the code under test. The events below are pushed by hand to check that
  // made-up ones are also dropped by their ids.
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
  finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f);  // a finger made from the mouse
  mouseMotion(SDL_TOUCH_MOUSEID, 300, 10);                   // mouse events made from a finger
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 300, 10);
  frame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.mouseButton(MouseButton::Left));
  EXPECT_EQ(input.mousePosition(), Vec2{});

  // A button event carries its own position, so the mouse moves without a motion event: y 50 from
  // the top becomes 200 - 50 = 150.
  mouseButton(SDL_MOUSEBUTTONDOWN, 0, 40, 50);
  frame();
  EXPECT_TRUE(input.mouseButtonDown(MouseButton::Left));
  EXPECT_EQ(input.mousePosition(), (Vec2{40, 150}));
  mouseMotion(0, 60, 20);
  mouseButton(SDL_MOUSEBUTTONUP, 0, 60, 20);
  frame();
  EXPECT_TRUE(input.mouseButtonUp(MouseButton::Left));
  EXPECT_EQ(input.mousePosition(), (Vec2{60, 180}));
}

TEST_F(DeviceEventsTest, KeyRepeatsAreNotPresses) {
  key(SDL_KEYDOWN, SDLK_a);
  frame();
  EXPECT_TRUE(input.keyDown(SDLK_a));
  // The key is already held, so the repeat must leave key() true without making keyDown() true a
  // second time.
  key(SDL_KEYDOWN, SDLK_a, 1);
  frame();
  EXPECT_FALSE(input.keyDown(SDLK_a));
  EXPECT_TRUE(input.key(SDLK_a));
  key(SDL_KEYUP, SDLK_a);
  frame();
  EXPECT_TRUE(input.keyUp(SDLK_a));
}

// Everything is pressed and applied in one frame first, so that the loss of focus in the next has
// something held to let go: a finger, a mouse button, a pad button and a stick.
TEST_F(DeviceEventsTest, LosingTheFrontCancelsWhatIsHeldAndReportsOnce) {
  std::vector<bool> focus;
  input.onFocusChanged = [&](bool focused) { focus.push_back(focused); };
  finger(SDL_FINGERDOWN, 1, 1, 0.1f, 0.1f);
  mouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 10);
  input.injectPadButton(0, PadButton::South, true);
  input.injectPadAxis(0, PadAxis::LeftX, 1);
  frame();
  // Both events mean the window is no longer in front, and together they may add only one false to
  // focus.
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_MINIMIZED);
  // Applied, this motion would put the finger at 80,180; the canceled touch must still report
  // 40,180, from 0.1 * 400 and 200 - 0.1 * 200.
  finger(SDL_FINGERMOTION, 1, 1, 0.2f, 0.1f);  // the canceled finger is forgotten
  frame();
  EXPECT_EQ(focus, std::vector<bool>{false});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Canceled);
  EXPECT_EQ(input.touches()[0].position, (Vec2{40, 180})) << "where it was";
  EXPECT_TRUE(input.mouseButtonUp(MouseButton::Left));
  EXPECT_FALSE(input.padButton(PadButton::South));
  EXPECT_EQ(input.padAxis(PadAxis::LeftX), 0.0f) << "the stick is let go too";
  // A canceled touch is listed for one frame only, then it is gone.
  frame();
  EXPECT_EQ(input.touchCount(), 0);

  // Four events share this frame, two from the window and two from the app's life cycle. Together
  // they may add just one true: no extra false for the background event and no second true for the
  // return.
  window(SDL_WINDOWEVENT_RESTORED);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  push(background);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  background.type = SDL_APP_DIDENTERFOREGROUND;
  push(background);
  frame();
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(DeviceEventsTest, QuitAndResizeReachTheApp) {
  std::vector<int> size;
  input.onResized = [&](int w, int h) { size = {w, h}; };
  window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  frame();
  EXPECT_EQ(size, (std::vector<int>{640, 360}));
  EXPECT_TRUE(engine.quitRequested()) << "with no quit handler the engine is asked to quit";

  // quitRequested() was already seen true above, so a separate flag is needed to show that the
  // second quit reached the handler.
  bool handled = false;
  input.onQuit = [&] { handled = true; };
  push(quit);
  frame();
  EXPECT_TRUE(handled);
}

// A pad made by SDL itself (a virtual joystick with a standard layout), plugged in and out.
class VirtualPad {
 public:
  // Attaching returns a place in the device list, which shifts as pads come and go, so the
  // instance id is kept instead. The pad is not opened here; that is left to the game. EXPECT is
  // used because ASSERT cannot return from a constructor.
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Declaring every standard axis and button lets button() and axis() pass the
    // SDL_GameController enumerators straight through as joystick numbers.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    id_ = SDL_JoystickGetDeviceInstanceID(index);
  }
  ~VirtualPad() { unplug(); }
  /// The game's own handle; the pad must have been opened by the game.
  SDL_Joystick* joystick() const { return SDL_JoystickFromInstanceID(id_); }
  // Works only after a frame in which the game opened the pad, since SDL finds a joystick by
  // instance id only while it is open.
  void button(SDL_GameControllerButton b, bool down) const {
    ASSERT_NE(joystick(), nullptr) << "the game opened the pad";
    SDL_JoystickSetVirtualButton(joystick(), b, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void axis(SDL_GameControllerAxis a, Sint16 value) const {
    ASSERT_NE(joystick(), nullptr) << "the game opened the pad";
    SDL_JoystickSetVirtualAxis(joystick(), a, value);
  }
  /// Its place in SDL's device list now, or -1.
  int index() const {
    // The id_ check matters after unplug(): SDL also answers -1 for an index it does not know,
    // which would otherwise equal the cleared id.
    for (int index = 0; id_ >= 0 && index < SDL_NumJoysticks(); ++index)
      if (SDL_JoystickGetDeviceInstanceID(index) == id_) return index;
    return -1;
  }
  // May be called twice: clearing id_ makes index() return -1, so the destructor does nothing
  // after an explicit unplug. The index is looked up at this moment because removing another pad
  // may have moved it.
  void unplug() {
    if (index() >= 0) SDL_JoystickDetachVirtual(index());
    id_ = -1;
  }

 private:
  SDL_JoystickID id_ = -1;
};

TEST_F(DeviceEventsTest, GamepadsArePluggedInAndOutWhileTheGameRuns) {
  // In an added event which is a place in the device list, in a removed event it is an instance
  // id; 99 matches nothing either way, and neither event may change the pad count.
  SDL_Event fake{};
  fake.type = SDL_CONTROLLERDEVICEADDED;
  fake.cdevice.which = 99;  // no such device
  push(fake);
  fake.type = SDL_CONTROLLERDEVICEREMOVED;
  push(fake);
  frame();
  EXPECT_EQ(input.padCount(), 0);

  log::Capture logged;
  VirtualPad first;
  frame();
  ASSERT_EQ(input.padCount(), 1);
  fake.type = SDL_CONTROLLERDEVICEADDED;
  fake.cdevice.which = first.index();  // the same pad announced again
  push(fake);
  frame();
  EXPECT_EQ(logged.count("connected"), 1u) << "opened once";
  first.button(SDL_CONTROLLER_BUTTON_A, true);
  first.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  // -32768 lies one step further from zero than 32767, yet both ends of the range must read as
  // exactly 1.
  first.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL's stick y points down
  frame();
  EXPECT_TRUE(input.padButtonDown(PadButton::South));
  EXPECT_FLOAT_EQ(input.padAxis(PadAxis::LeftX), 1.0f);
  EXPECT_FLOAT_EQ(input.padAxis(PadAxis::LeftY), 1.0f) << "pushed up reads as up";
  // 6000 of 32767 is about 0.18 of the full range, and it has to read as exactly 0.
  first.axis(SDL_CONTROLLER_AXIS_LEFTX, 6000);  // a stick resting a little off centre
  frame();
  EXPECT_EQ(input.padAxis(PadAxis::LeftX), 0.0f) << "inside the dead zone";

  VirtualPad second;
  frame();
  ASSERT_EQ(input.padCount(), 2);
  second.button(SDL_CONTROLLER_BUTTON_START, true);
  frame();
  EXPECT_TRUE(input.padButtonDown(PadButton::Start)) << "any pad drives the game";
  // The second pad presses and releases South while the first holds it. If both shared one number,
  // this release would also let go of the first pad's button.
  second.button(SDL_CONTROLLER_BUTTON_A, true);
  frame();
  second.button(SDL_CONTROLLER_BUTTON_A, false);
  frame();
  EXPECT_TRUE(input.padButton(PadButton::South)) << "the first pad still holds it: each pad has its own number";

  // The second pad has already released South, so only the unplugging can let go of it here.
  first.unplug();
  frame();
  EXPECT_EQ(input.padCount(), 1);
  EXPECT_FALSE(input.padButton(PadButton::South)) << "what an unplugged pad held is let go";
  EXPECT_EQ(input.padAxis(PadAxis::LeftY), 0.0f);
  EXPECT_TRUE(input.padButton(PadButton::Start)) << "the other pad still holds its button";

  VirtualPad third;
  frame();
  EXPECT_EQ(input.padCount(), 2) << "a pad plugged in later is opened too";
}

TEST_F(DeviceEventsTest, PadsPluggedInBeforeTheStartAreOpened) {
  VirtualPad pad;
  Engine later{fixedFrames()};
  Input& fresh = later.addSystem(std::make_unique<Input>(later));
  // Only the later engine is stepped. The fixture's own input reads the same SDL queue, and a
  // frame() here could take the pad's events first.
  later.step(0.02);
  EXPECT_EQ(fresh.padCount(), 1);
}

TEST_F(DeviceEventsTest, PlaybackIgnoresTheDeviceUntilItEnds) {
  TempDir dir{"orbit-input"};
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // startPlayback reads it.
  std::ofstream(dir.path() / "play.txt") << "1 key down Space\n2 key up Space\n";
  ASSERT_TRUE(input.startPlayback(dir.path() / "play.txt"));
  key(SDL_KEYDOWN, SDLK_a);
  frame();
  EXPECT_TRUE(input.keyDown(SDLK_SPACE));
  EXPECT_FALSE(input.key(SDLK_a));
  // Frame 2 plays the last line, the release of Space, so this key is dropped like the one before;
  // the device is heard again from frame 3.
  key(SDL_KEYDOWN, SDLK_b);
  frame();
  EXPECT_FALSE(input.key(SDLK_b)) << "the frame of the file's last event still belongs to the file";
  key(SDL_KEYDOWN, SDLK_c);
  frame();
  EXPECT_TRUE(input.keyDown(SDLK_c));
}

}  // namespace
