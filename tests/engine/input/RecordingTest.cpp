/*
 * Checks that input recorded to a text file plays back to the same frames, and that bad files and
 * lines are refused with a log message. A watcher component turns what the game sees in each frame
 * into a line of text; one engine is fed a script while recording, a second plays the file, and
 * the two lists of lines are compared. Other tests play hand-written files, where a bad line is
 * logged with its number and skipped while the rest still plays. The last one runs a whole game on
 * a file containing numbers that are not finite.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

using namespace eng;
using namespace eng::testing;

namespace {

/// Writes what the game's code sees of the input in every frame.
class InputWatcher : public Component {
 public:
  // Not owned, and written through without a check in update(), so it has to be set before the
  // first frame.
  std::vector<std::string>* frames = nullptr;
  // Puts the parts in a fixed order and leaves out those not active, so two runs can be compared
  // as plain strings. With no touches nothing stands between the colon and the slash, as in "1:  /
  // mouse 0,0".
  void update() override {
    Input& in = *engine().get<Input>();
    std::ostringstream line;
    line << engine().time().frameCount() << ": " << describeTouches(in) << " / mouse " << in.mousePosition().x
         << ',' << in.mousePosition().y << (in.mouseButton(MouseButton::Left) ? " L" : "")
         << (in.mouseButtonDown(MouseButton::Left) ? " Ldown" : "")
         << (in.mouseButtonUp(MouseButton::Left) ? " Lup" : "")
         << (in.key(keyFromName("Space")) ? " space" : "")
         << (in.keyDown(keyFromName("Left Shift")) ? " shift" : "")
         << (in.padButton(PadButton::South) ? " south" : "") << (in.padButtonDown(PadButton::Start) ? " start" : "");
    if (in.padAxis(PadAxis::LeftX) != 0) line << " stick " << in.padAxis(PadAxis::LeftX);
    frames->push_back(line.str());
  }
};

class Recording : public InputFixture {
 protected:
  // The members are built before this body runs, so the address is already good. The engine
  // belongs to the base class and outlives seen, so no frame may run during teardown.
  Recording() { engine.createObject("watcher")->addComponent<InputWatcher>()->frames = &seen; }
  std::vector<std::string> seen;
  TempDir dir{"orbit-input"};
};

// The same scripted input, fed by injection while recording, then played back from the file.
std::map<int, std::function<void(Input&)>> script() {
  // The frame number is the key and the function injects that frame's input. Keys are captured by
  // value because these locals are gone by the time the functions run.
  Key space = keyFromName("Space"), shift = keyFromName("Left Shift");
  return {
      {1,
       [](Input& in) {
         in.injectTouch(0, TouchPhase::Began, {100.25f, 50.125f});
       }},
      {2,
       [](Input& in) {
         in.injectTouch(0, TouchPhase::Moved, {133.3f, 61.7f});
       }},
      {3,
       [](Input& in) {
         // Both are injected before frame 3, but the end is applied in frame 4, and that is the
         // number the file must give it.
         in.injectTouch(1, TouchPhase::Began, {350, 40});
         in.injectTouch(1, TouchPhase::Ended, {351, 40});  // a tap inside one frame
       }},
      {5,
       [space](Input& in) {
         in.injectKey(space, true);
         in.injectMouseMove({20, 190});
         in.injectMouseButton(MouseButton::Left, true);
         in.injectMouseButton(MouseButton::Left, false);
       }},
      {6,
       [](Input& in) {
         in.injectTouch(0, TouchPhase::Canceled, {133.3f, 61.7f});
         // Pad 1 holds South from here to the last frame, while the stick and Start belong to pad
         // 0, so the recording has to keep the pads apart.
         in.injectPadButton(1, PadButton::South, true);
         in.injectPadAxis(0, PadAxis::LeftX, -0.3f);
       }},
      {7,
       [](Input& in) {
         in.injectPadButton(0, PadButton::Start, true);
         in.injectPadButton(0, PadButton::Start, false);  // a press inside one frame
         in.injectPadAxis(0, PadAxis::LeftX, 0.75f);
       }},
      {8,
       [space, shift](Input& in) {
         in.injectKey(space, false);
         in.injectKey(shift, true);
       }},
  };
}

TEST_F(Recording, PlaybackReproducesEveryFrame) {
  // Ten frames run past the last recorded event in frame 8, so the comparison also covers frames
  // after playback has ended.
  const auto file = dir.path() / "run.txt";
  ASSERT_TRUE(input.startRecording(file));
  auto events = script();
  for (int f = 1; f <= 10; ++f) {
    // The count check comes first because [] would add an empty function for a frame without
    // input, and calling that throws.
    if (events.count(f)) events[f](input);
    frame();
  }
  // Ends the recording before the second engine opens the same file.
  input.stopRecording();
  // This copy is what the replay is measured against; the second engine has its own watcher and
  // its own list.
  const std::vector<std::string> recorded = seen;

  Engine replay{fixedFrames()};
  Input& played = replay.addSystem(std::make_unique<Input>(replay));
  std::vector<std::string> replayed;
  replay.createObject("watcher")->addComponent<InputWatcher>()->frames = &replayed;
  ASSERT_TRUE(played.startPlayback(file));
  for (int f = 1; f <= 10; ++f) replay.step(0.02);

  // Compares the watcher's text, in which the stream prints numbers with six significant digits,
  // not the raw floats.
  EXPECT_EQ(replayed, recorded);
  EXPECT_FALSE(played.playingBack()) << "the file is used up";

  // Events carry the frame that applied them: the tap's end waited one frame.
  const std::string text = readFile(file);
  EXPECT_NE(text.find("1 touch 0 began 100.25 50.125\n"), std::string::npos) << text;
  EXPECT_NE(text.find("3 touch 1 began 350 40\n4 touch 1 ended 351 40\n"), std::string::npos) << text;
  EXPECT_NE(text.find("8 key down Left Shift\n"), std::string::npos) << text;
  EXPECT_NE(text.find("6 pad 1 down south\n6 pad 0 axis leftx -0.3\n"), std::string::npos) << text;
  // Start was pressed and released within one frame, so its release moves to frame 8, after the
  // stick value of frame 7.
  EXPECT_NE(text.find("7 pad 0 down start\n7 pad 0 axis leftx 0.75\n8 pad 0 up start\n"), std::string::npos)
      << text;
}

TEST_F(Recording, HandWrittenFileSkipsBadLinesAndPlaysTheRest) {
  const auto file = dir.path() / "hand.txt";
  // Comment and blank lines count towards the line numbers, so the first refused line, "x key down
  // A", is number 4. Leading spaces and a # comment after an event are accepted.
  writeFile(file,
            "# a hand-written test\n"
            "\n"
            "  1 key down Space   # held from the first frame\n"
            "x key down A\n"
            "2 touch zero began 1 2\n"
            "2 touch 0 began 1\n"
            "3 mouse down thumb\n"
            "3 key down NoSuchKey\n"
            "4 wiggle 1 2\n"
            "2 touch 0 began 10 20\n"
            "5 key up Space\n");
  log::Capture logged;
  ASSERT_TRUE(input.startPlayback(file));
  for (int line : {4, 5, 6, 7, 8, 9})
    EXPECT_TRUE(logged.contains(file.string() + ":" + std::to_string(line) + ":")) << "line " << line;
  // Exactly six messages name the file, so none of the good, blank or comment lines is complained
  // about.
  EXPECT_EQ(logged.count(file.string()), 6u);

  for (int f = 1; f <= 5; ++f) frame();
  EXPECT_EQ(seen[0], "1:  / mouse 0,0 space");
  EXPECT_EQ(seen[1], "2: 0 began 10,20 / mouse 0,0 space") << "lines are ordered by frame";
  // Space is up again in frame 5, and the touch, which the file never ends, is still listed as
  // stationary.
  EXPECT_EQ(seen[4], "5: 0 stationary 10,20 / mouse 0,0");
}

// Pad lines: the good ones read back as they were written, the bad ones say why.
TEST(PadLines, ReadBackOrAreRefused) {
  // These lines have no frame number: parseInputEvent takes only the event part. Formatting the
  // result must give back the same text, and the list includes -1, the lowest value an axis
  // accepts.
  for (const char* good : {"pad 0 down south", "pad 2 up right", "pad 0 axis lefty -1", "pad 1 axis rightx 0.5"}) {
    std::string error;
    auto event = parseInputEvent(good, error);
    ASSERT_TRUE(event) << good << ": " << error;
    EXPECT_EQ(formatInputEvent(*event), good);
  }
  // Covers missing and surplus words, pad numbers that are no number, negative or too large,
  // unknown names, and axis values that are not finite or lie outside -1 to 1. 1e40 is too large
  // even for a float.
  for (const char* bad :
       {"pad", "pad x down south", "pad -1 down south", "pad 99999999999 down south", "pad 0 down select",
        "pad 0 press south", "pad 0 down south now", "pad 0 axis", "pad 0 axis tilt 0.5", "pad 0 axis leftx",
        "pad 0 axis leftx nan", "pad 0 axis leftx inf", "pad 0 axis leftx -inf", "pad 0 axis leftx 1.5",
        "pad 0 axis leftx -1.01", "pad 0 axis leftx 1e40", "pad 0 axis leftx 0.5 1"}) {
    // A new string for each line, so a message left by an earlier one cannot satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(parseInputEvent(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST_F(Recording, MissingFilesAreReportedAndRefused) {
  log::Capture logged;
  EXPECT_FALSE(input.startPlayback(dir.path() / "none.txt"));
  EXPECT_FALSE(input.startPlayback(dir.path())) << "a folder opens as a file that reads nothing";
  EXPECT_FALSE(input.playingBack());
  EXPECT_FALSE(input.startRecording(dir.path() / "no-folder" / "run.txt"));
  EXPECT_TRUE(logged.contains("none.txt"));
  EXPECT_TRUE(logged.contains("(it is a folder)"));
  EXPECT_TRUE(logged.contains("no-folder"));
  frame();  // and the frame runs as usual
}

TEST_F(Recording, HostileLinesAreQuotedEscapedAndCut) {
  const auto file = dir.path() / "hostile.txt";
  // The middle line contains a zero byte, at which a plain C string would end, so its length is
  // given: 9 characters, the zero, "zero", \r and \n make 16. The last line is 8 + 1048576 =
  // 1048584 bytes long, the size the log must report.
  writeFile(file, std::string("1 key down \x1b[2J\x1b]0;owned\x07\n") + std::string("2 wiggle \0zero\r\n", 16) + "3 touch " +
                      std::string(1 << 20, 'x') + "\n");
  log::Capture logged;
  ASSERT_TRUE(input.startPlayback(file));
  // An ASSERT, because the checks below index the first three logged lines.
  ASSERT_EQ(logged.count(file.string()), 3u);
  for (const std::string& line : logged.lines()) {
    // The allowance comes on top of the path, whose length depends on where the temporary folder
    // is.
    EXPECT_LT(line.size(), file.string().size() + 300) << "a long line is cut";
    // Control characters must be written out as text, so none may be left in a logged line. The
    // cast is needed where char is signed: bytes from 0x80 up would be negative and count as less
    // than 0x20.
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        << line;
  }
  EXPECT_TRUE(logged.contains("\\x1b[2J\\x1b]0;owned\\x07")) << logged.lines()[0];
  EXPECT_TRUE(logged.contains("wiggle \\x00zero")) << logged.lines()[1];
  EXPECT_TRUE(logged.contains("(1048584 bytes)")) << logged.lines()[2];
}

TEST(RecordedInputInPlay, NonFiniteNumbersNeverReachTheGame) {
  TempDir dir{"orbit-input"};
  // Three of the seven lines have nan or inf, those of frames 6, 7 and 9, which gives the three
  // messages expected below. The other four still play, so the game gets a complete touch and a
  // complete mouse click.
  const auto file = writeFile(dir.path() / "nan.txt",
                              "5 touch 0 began 100 200\n6 touch 0 moved nan 200\n7 mouse move nan nan\n"
                              "8 mouse down left\n9 touch 0 moved inf -inf\n10 touch 0 ended 100 200\n"
                              "11 mouse up left\n");
  log::Capture logged;
  TestGame game({.scene = "inGame", .input = file});
  game.step(40);  // the game used to abort in Box2D here
  EXPECT_EQ(logged.count(file.string() + ":"), 3u);
  GameObject* player = game.engine().findWithTag("Player");
  ASSERT_NE(player, nullptr);
  // A single nan in the physics would spread to the player's position, so a finite position after
  // the run shows that none got through.
  EXPECT_TRUE(std::isfinite(player->position().x) && std::isfinite(player->position().y));
}

}  // namespace
