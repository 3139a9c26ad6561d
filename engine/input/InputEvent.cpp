/*
 * Builds input events and converts them to and from one line of text each. parseInputEvent()
 * splits the line into words and picks a parser by the first one; a parser that fails fills in the
 * error and returns nullopt, and one that succeeds leaves the error as it was. formatInputEvent()
 * writes the same grammar, and both directions share the name tables, so a recorded line reads
 * back as the event it came from.
 */
#include "engine/input/InputEvent.h"

#include <array>
#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace eng {
namespace {

// The position in each table is the enum's value, cast both ways: "ended" is entry 3,
// TouchPhase::Ended. Reordering a table or its enum alone would change the meaning of recorded
// files.
constexpr std::array<std::string_view, 5> kPhaseNames = {"began", "moved", "stationary", "ended", "canceled"};
constexpr std::array<std::string_view, 3> kButtonNames = {"left", "middle", "right"};
// In PadButton's order, so "up" is entry 11. An array with too few names still compiles and leaves
// empty ones at the end, so extend the table along with the enum.
constexpr std::array<std::string_view, kPadButtonCount> kPadButtonNames = {
    "south",      "east",         "west",          "north", "back", "guide", "start", "leftstick",
    "rightstick", "leftshoulder", "rightshoulder", "up",    "down", "left",  "right"};
constexpr std::array<std::string_view, kPadAxisCount> kPadAxisNames = {"leftx", "lefty", "rightx", "righty"};

std::string number(float value) {
  // The shortest text that reads back as the same float, so playback is exact.
  std::array<char, 32> buffer{};
  // The shortest form of a float fits well within 32 characters, so the error code is not checked.
  // to_chars writes no terminating zero, hence the length taken from result.ptr.
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// Splits at runs of spaces and tabs. The words are views into the text, which must outlive them;
// parseKey() also relies on this to find its place in the line.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Trailing blanks end the loop with i equal to start, which must not add an empty word.
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& names, std::string_view word) {
  // The match is exact, including case: "Began" is not found and gives -1.
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == word) return static_cast<int>(i);
  return -1;
}

// Leaves down untouched when the word is neither direction.
bool parseDirection(std::string_view word, bool& down) {
  if (word != "down" && word != "up") return false;
  down = word == "down";
  return true;
}

// Two finite numbers, each within the coordinate limit.
bool parsePosition(const std::vector<std::string_view>& w, std::size_t at, Vec2& out) {
  constexpr float kLimit = static_cast<float>(kCoordinateLimit);
  // The exact count also rejects extra words: a touch has its position at 3, so the line must hold
  // 5 words.
  if (w.size() != at + 2) return false;
  std::optional<float> x = parseNumber<float>(w[at], -kLimit, kLimit);
  std::optional<float> y = parseNumber<float>(w[at + 1], -kLimit, kLimit);
  if (!x || !y) return false;
  out = {*x, *y};
  return true;
}

// Built during static initialisation, so events must not be parsed from another file's static
// initialisers.
const std::string kPositionRule = " as two numbers within +-" + std::to_string(static_cast<int>(kCoordinateLimit));

std::optional<InputEvent> parseTouch(const std::vector<std::string_view>& w, std::string& error) {
  std::optional<int> finger = w.size() > 1 ? parseNumber<int>(w[1], 0) : std::nullopt;
  Vec2 position;
  int phase = w.size() > 2 ? indexOf(kPhaseNames, w[2]) : -1;
  // Checked from left to right, so the error names the first part of the line that is wrong.
  if (!finger) {
    error = "expected a finger number after 'touch'";
  } else if (phase < 0) {
    error = "expected a phase (began, moved, stationary, ended, canceled)";
  } else if (!parsePosition(w, 3, position)) {
    error = "expected the touch position" + kPositionRule;
  } else {
    return InputEvent::touch(*finger, static_cast<TouchPhase>(phase), position);
  }
  return std::nullopt;
}

std::optional<InputEvent> parseMouse(const std::vector<std::string_view>& w, std::string& error) {
  Vec2 position;
  bool down = false;
  // "move" is tested before the directions because its line has a different length and its own
  // error text.
  if (w.size() > 1 && w[1] == "move") {
    if (parsePosition(w, 2, position)) return InputEvent::mouseMove(position);
    error = "expected the mouse position" + kPositionRule;
  } else if (w.size() != 3 || !parseDirection(w[1], down) || indexOf(kButtonNames, w[2]) < 0) {
    // The count is tested first in the condition above, which keeps w[1] and w[2] from being read
    // in a shorter line.
    error = "expected 'mouse move X Y' or 'mouse down|up left|middle|right'";
  } else {
    return InputEvent::mouseButton(static_cast<MouseButton>(indexOf(kButtonNames, w[2])), down);
  }
  return std::nullopt;
}

// The words must be views into this same text, because the name's start is found by subtracting
// pointers. In "key down Left Shift" the third word starts at offset 9, and the name runs from
// there to the end with its inner space kept.
std::optional<InputEvent> parseKey(std::string_view text, const std::vector<std::string_view>& w,
                                   std::string& error) {
  bool down = false;
  if (w.size() < 3 || !parseDirection(w[1], down)) {
    error = "expected 'key down|up NAME'";
    return std::nullopt;
  }
  // A key name may hold spaces ("Left Shift"): it is the rest of the line.
  std::string_view name = text.substr(static_cast<std::size_t>(w[2].data() - text.data()));
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  Key key = keyFromName(name);
  // Key 0 stands for a name that was not recognised, so it can't be used as a real key in a
  // recording.
  if (key == 0) {
    error = "unknown key name " + log::quote(name);
    return std::nullopt;
  }
  return InputEvent::keyChange(key, down);
}

// Reads w[2] unchecked: parsePad() calls this with at least three words. "up" is both a direction
// and a button, told apart by place, so "pad 0 down up" presses PadButton::Up.
std::optional<InputEvent> parsePadButton(int pad, const std::vector<std::string_view>& w, std::string& error) {
  bool down = false;
  int button = w.size() == 4 ? indexOf(kPadButtonNames, w[3]) : -1;
  if (!parseDirection(w[2], down) || button < 0) {
    error = "expected 'pad N down|up BUTTON' with a button south, east, west, north, back, guide, start, "
            "leftstick, rightstick, leftshoulder, rightshoulder, up, down, left or right";
    return std::nullopt;
  }
  return InputEvent::padButtonChange(pad, static_cast<PadButton>(button), down);
}

// The axis needs just a fourth word while the value needs exactly five in the line, so "pad 0 axis
// lefty" is answered with the message about the value, not the one about the axis.
std::optional<InputEvent> parsePadAxis(int pad, const std::vector<std::string_view>& w, std::string& error) {
  int axis = w.size() > 3 ? indexOf(kPadAxisNames, w[3]) : -1;
  std::optional<float> value = w.size() == 5 ? parseNumber<float>(w[4], -1.0f, 1.0f) : std::nullopt;
  if (axis < 0) {
    error = "expected an axis (leftx, lefty, rightx, righty) after 'axis'";
  } else if (!value) {
    error = "expected the axis position as one number from -1 to 1";
  } else {
    return InputEvent::padAxisMove(pad, static_cast<PadAxis>(axis), *value);
  }
  return std::nullopt;
}

std::optional<InputEvent> parsePad(const std::vector<std::string_view>& w, std::string& error) {
  // The count guards w[2] here and in both helpers.
  std::optional<int> pad = w.size() >= 3 ? parseNumber<int>(w[1], 0) : std::nullopt;
  if (!pad) {
    error = "expected a pad number after 'pad'";
    return std::nullopt;
  }
  if (w[2] == "axis") return parsePadAxis(*pad, w, error);
  return parsePadButton(*pad, w, error);
}

}  // namespace

// Like the other makers below, sets just the fields its type uses and leaves the rest at their
// defaults.
InputEvent InputEvent::touch(int finger, TouchPhase phase, Vec2 position) {
  InputEvent e;
  e.type = Type::Touch;
  e.finger = finger;
  e.phase = phase;
  e.position = position;
  return e;
}

InputEvent InputEvent::mouseMove(Vec2 position) {
  InputEvent e;
  e.type = Type::MouseMove;
  e.position = position;
  return e;
}

InputEvent InputEvent::mouseButton(MouseButton button, bool down) {
  InputEvent e;
  e.type = Type::Button;
  e.button = button;
  e.down = down;
  return e;
}

InputEvent InputEvent::keyChange(Key key, bool down) {
  InputEvent e;
  e.type = Type::KeyChange;
  e.key = key;
  e.down = down;
  return e;
}

InputEvent InputEvent::padButtonChange(int pad, PadButton button, bool down) {
  // Designated initialisers must follow the order in which the struct declares its fields.
  return {.type = Type::PadButtonChange, .down = down, .pad = pad, .padButton = button};
}

InputEvent InputEvent::padAxisMove(int pad, PadAxis axis, float value) {
  return {.type = Type::PadAxisMove, .pad = pad, .axis = axis, .value = value};
}

// Finger 2 ending at (10.5, 3) becomes "touch 2 ended 10.5 3". A change to the wording here needs
// the same change in the parsers. Enum values index the name tables unchecked, so they must be
// valid enumerators.
std::string formatInputEvent(const InputEvent& e) {
  // The trailing space separates the direction from the name that follows it.
  const std::string direction = e.down ? "down " : "up ";
  switch (e.type) {
    case InputEvent::Type::Touch:
      return "touch " + std::to_string(e.finger) + " " + std::string(kPhaseNames[static_cast<int>(e.phase)]) +
             " " + number(e.position.x) + " " + number(e.position.y);
    case InputEvent::Type::MouseMove:
      return "mouse move " + number(e.position.x) + " " + number(e.position.y);
    case InputEvent::Type::Button:
      return "mouse " + direction + std::string(kButtonNames[static_cast<int>(e.button)]);
    case InputEvent::Type::KeyChange: return "key " + direction + keyName(e.key);
    case InputEvent::Type::PadButtonChange:
      return "pad " + std::to_string(e.pad) + " " + direction + std::string(kPadButtonNames[static_cast<int>(e.padButton)]);
    case InputEvent::Type::PadAxisMove:
      return "pad " + std::to_string(e.pad) + " axis " + std::string(kPadAxisNames[static_cast<int>(e.axis)]) + " " +
             number(e.value);
  }
  return {};
}

std::optional<InputEvent> parseInputEvent(std::string_view text, std::string& error) {
  std::vector<std::string_view> w = words(text);
  // Also true for a line of nothing but blanks; w[0] is read below.
  if (w.empty()) {
    error = "empty event";
    return std::nullopt;
  }
  if (w[0] == "touch") return parseTouch(w, error);
  if (w[0] == "mouse") return parseMouse(w, error);
  // The key parser gets the whole text as well, since its name may span several words.
  if (w[0] == "key") return parseKey(text, w, error);
  if (w[0] == "pad") return parsePad(w, error);
  error = "unknown device " + log::quote(w[0]) + " (touch, mouse, key or pad)";
  return std::nullopt;
}

}  // namespace eng
