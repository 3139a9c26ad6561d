#pragma once
// One input event as the game sees it (pixels, y up), whether it came from the device, from
// injection or from a recorded file, and its one-line text form used by recordings.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace eng {

struct InputEvent {
  enum class Type { Touch, MouseMove, Button, KeyChange, PadButtonChange, PadAxisMove };
  Type type = Type::Touch;
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  MouseButton button = MouseButton::Left;
  Key key = 0;
  bool down = false;
  int pad = 0;  // small pad number: 0 for the first pad plugged in, 1 for the second, ...
  PadButton padButton = PadButton::South;
  PadAxis axis = PadAxis::LeftX;
  float value = 0;  // axis position, -1..1

  static InputEvent touch(int finger, TouchPhase phase, Vec2 position);
  static InputEvent mouseMove(Vec2 position);
  static InputEvent mouseButton(MouseButton button, bool down);
  static InputEvent keyChange(Key key, bool down);
  static InputEvent padButtonChange(int pad, PadButton button, bool down);
  static InputEvent padAxisMove(int pad, PadAxis axis, float value);
};

/// "touch 0 began 100 200", "mouse move 40 50", "mouse down left", "key down Space",
/// "pad 0 down south", "pad 0 axis leftx -0.5".
std::string formatInputEvent(const InputEvent& event);
/// Parses the text form; on failure answers nothing and says why in `error`.
std::optional<InputEvent> parseInputEvent(std::string_view text, std::string& error);

}  // namespace eng
