#pragma once
// The state that a frame's input events build: touches with phases, mouse buttons, keys and
// pad buttons with their pressed and released edges, and pad axes. Each finger, button and
// key changes at most once a
// frame; a second change (a tap that goes down and up within one frame) and everything after
// it on that finger, button or key waits for the next frame, so no press is ever lost.
#include <array>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

class InputState {
 public:
  /// Forgets last frame's edges and the touches that ended in it.
  void startFrame();
  /// Applies the events in order. `applied` sees each event that changed something; events
  /// that must wait go to `deferred`.
  void apply(const std::vector<InputEvent>& events, std::vector<InputEvent>& deferred,
             const std::function<void(const InputEvent&)>& applied);

  void touches(std::vector<Touch>& out) const;
  /// Events that cancel every finger and release every button and key that is down now or
  /// goes down in `pending` (events not applied yet); fingers keep their last position. Pad
  /// buttons are released and pad axes centred too.
  std::vector<InputEvent> releases(const std::vector<InputEvent>& pending) const;

  Vec2 mouse() const { return mouse_; }
  bool button(MouseButton b) const { return buttons_[index(b)].held; }
  bool buttonDown(MouseButton b) const { return buttons_[index(b)].down; }
  bool buttonUp(MouseButton b) const { return buttons_[index(b)].up; }
  bool key(Key k) const { return keyState(k).held; }
  bool keyDown(Key k) const { return keyState(k).down; }
  bool keyUp(Key k) const { return keyState(k).up; }
  bool padButton(PadButton b) const;
  bool padButtonDown(PadButton b) const;
  float padAxis(PadAxis a) const;

 private:
  enum class Outcome { Applied, Ignored, Deferred };
  struct Finger {
    int id = 0;
    Vec2 position;  // latest
    Vec2 reported;  // at the end of the previous frame
    bool began = false;
    bool ended = false;
    TouchPhase endPhase = TouchPhase::Ended;
  };
  struct Switch {
    bool held = false, down = false, up = false;
  };

  static std::size_t index(MouseButton b) { return static_cast<std::size_t>(b); }
  const Switch& keyState(Key k) const;
  Outcome applyOne(const InputEvent& e);
  Outcome applyTouch(const InputEvent& e);
  Outcome moveAxis(const InputEvent& e);
  static Outcome flip(Switch& s, bool down);
  void releasePads(const std::vector<InputEvent>& pending, std::vector<InputEvent>& out) const;
  static TouchPhase phaseOf(const Finger& f);
  Finger* finger(int id);

  std::vector<Finger> fingers_;  // in the order they went down
  std::array<Switch, 3> buttons_;
  std::unordered_map<Key, Switch> keys_;
  std::map<std::pair<int, PadButton>, Switch> padButtons_;  // by pad number and button
  std::map<std::pair<int, PadAxis>, float> padAxes_;        // off-centre axes only
  Vec2 mouse_;
};

}  // namespace eng
