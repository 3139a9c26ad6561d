#pragma once
// Touches with phases, the mouse, the keyboard and gamepads, read once at the start of each
// frame. Positions are in pixels of the game's output with y measured upward from the bottom
// edge; stick axes run from -1 to 1, y up too.
// The same events can be injected (tests), recorded to a file and played back from one.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace eng {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // pixels, y up from the bottom edge
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left = 0, Middle = 1, Right = 2 };

/// Gamepad buttons by where they sit (south is the lower face button, whatever its label).
enum class PadButton {
  South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  Up, Down, Left, Right
};
enum class PadAxis { LeftX, LeftY, RightX, RightY };
constexpr int kPadButtonCount = 15;
constexpr int kPadAxisCount = 4;

/// Keys by SDL keycode (SDLK_*); keyFromName("Space"), keyFromName("A"), keyFromName("Left")...
using Key = std::int32_t;
Key keyFromName(std::string_view name);
std::string keyName(Key key);

class Input : public System {
 public:
  explicit Input(Engine& engine);
  ~Input() override;

  // This frame's state.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool mouseButton(MouseButton b) const;      // held
  bool mouseButtonDown(MouseButton b) const;  // pressed this frame
  bool mouseButtonUp(MouseButton b) const;    // released this frame
  Vec2 mousePosition() const { return mouse_; }
  bool key(Key k) const;      // held
  bool keyDown(Key k) const;  // pressed this frame
  bool keyUp(Key k) const;    // released this frame
  // Gamepads: any connected pad counts, so with several pads any of them drives the game.
  bool padButton(PadButton b) const;      // held on some pad
  bool padButtonDown(PadButton b) const;  // pressed this frame on some pad
  /// The axis of the pad that pushes it furthest; 0 inside the stick's dead zone.
  float padAxis(PadAxis a) const;
  /// Pads open now (plugged in before the start or since).
  int padCount() const;

  /// Releases every key and button and cancels every finger held now, as when the app goes to
  /// the background: what is still held acts again only once it is pressed again. Takes effect
  /// at the start of the next frame.
  void releaseHeld();
  /// Takes the rest of this frame's input away from the game: no touches, nothing held, pressed
  /// or released, sticks centred, until the next frame starts (a full-screen advert over the
  /// game reads its close control first, then takes the frame).
  void takeFrame();

  // Injection: the event takes effect at the start of the next frame, as a real one would.
  void injectTouch(int fingerId, TouchPhase phase, Vec2 position);
  void injectMouseMove(Vec2 position);
  void injectMouseButton(MouseButton b, bool down);
  void injectKey(Key k, bool down);
  void injectPadButton(int pad, PadButton b, bool down);
  void injectPadAxis(int pad, PadAxis a, float value);

  /// Writes every input event with its frame number to the file (see docs/recorded-input.md).
  /// The frame number is time().frameCount() as the game's code reads it in that frame.
  bool startRecording(const std::filesystem::path& file);
  void stopRecording();
  bool recording() const;
  /// Replays a recorded file; live device events are ignored while it plays. Playback ends
  /// after the file's last event and the device takes over again.
  bool startPlayback(const std::filesystem::path& file);
  void stopPlayback();
  bool playingBack() const;

  /// The output size in pixels, to turn the device's y-down positions into y-up ones.
  void setScreenSize(int width, int height);
  int screenWidth() const;
  int screenHeight() const;

  // Window and app events seen while polling the device (desktop and phone).
  std::function<void()> onQuit;  // when unset, a quit event asks the engine to quit
  /// Called when the app stops or starts being in front: window focus, minimising, and going
  /// to and from the background. Touches and buttons held when it goes are canceled.
  std::function<void(bool focused)> onFocusChanged;
  std::function<void(int width, int height)> onResized;

  void beginFrame() override;

 private:
  struct Impl;

  std::unique_ptr<Impl> impl_;
  Engine& engine_;
  std::vector<Touch> touches_;
  Vec2 mouse_;
  bool taken_ = false;
};

}  // namespace eng
