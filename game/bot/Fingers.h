#pragma once
// The bot's fingers on the screen, as a person's would be: one on the left half works the
// floating stick (down where it rests, then a drag far enough to saturate it, pulled down to
// drop), one low on the right half holds the jump zone, and a third taps screen buttons. Each
// finger changes at most once a frame; the events are injected and take effect next frame.
#include <optional>

#include "engine/input/Input.h"
#include "game/bot/Pilot.h"

namespace game::bot {

/// Where the fingers rest, in pixels (y up), chosen off every screen button.
struct Rests {
  eng::Vec2 stick;
  eng::Vec2 jump;
  float drag = 48;  // pixels of a drag that saturates the stick
};

class Fingers {
 public:
  static constexpr int kStick = 0, kJump = 1, kTap = 2;

  /// Moves the fingers toward the intent.
  void apply(eng::Input& input, const Intent& intent, const Rests& rests);
  /// Taps with the third finger: one call puts it down on the point, the next lifts it (the point
  /// of that call is unused). One call a frame makes a tap of two frames.
  void tap(eng::Input& input, eng::Vec2 at);
  /// Lifts every finger that is down.
  void lift(eng::Input& input);
  /// The tapping finger is down: the next tap() lifts it.
  bool tapping() const { return tapAt_.has_value(); }

 private:
  void Stick(eng::Input& input, const Intent& intent, const Rests& rests);
  void Jump(eng::Input& input, bool held, const Rests& rests);

  struct Stick {
    bool down = false;
    bool fresh = false;  // put down this frame: it moves from the next
    eng::Vec2 anchor;    // where the game holds the stick's middle
    eng::Vec2 finger;
    eng::Vec2 power;     // the power the game read at the finger's last move
  } stick_;
  bool jumpDown_ = false;
  eng::Vec2 jumpAt_;
  std::optional<eng::Vec2> tapAt_;
};

}  // namespace game::bot
