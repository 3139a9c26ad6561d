#pragma once
// Reads SDL's event queue: fingers, mouse and keys become input events in the game's pixels
// (y up); window and app events go to callbacks. The mouse never stands in for a finger and
// a finger never stands in for the mouse. Gamepads are opened when polling starts and whenever
// one is plugged in, closed when unplugged, and numbered 0, 1, ... like fingers.
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

class DeviceEvents {
 public:
  struct Handlers {
    std::function<void()> quit;
    std::function<void(bool active)> activeChanged;  // in front or not (focus, minimised, background)
    std::function<void(int width, int height)> resized;
  };

  DeviceEvents();
  ~DeviceEvents();
  DeviceEvents(const DeviceEvents&) = delete;
  DeviceEvents& operator=(const DeviceEvents&) = delete;
  /// Drains SDL's queue (when SDL video is up). Input events go to `out` unless `takeInput`
  /// is false; window events always reach the handlers.
  void poll(bool takeInput, std::vector<InputEvent>& out, const Handlers& handlers);
  void setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Forgets the fingers down on the device (they were canceled).
  void forgetFingers() { fingers_.clear(); }
  int padCount() const { return static_cast<int>(pads_.size()); }

 private:
  void translate(const SDL_Event& e, std::vector<InputEvent>& out);
  void translateFinger(const SDL_TouchFingerEvent& e, std::vector<InputEvent>& out);
  void handleWindow(const SDL_WindowEvent& e, const Handlers& handlers);
  void setActivity(bool& flag, bool value, const Handlers& handlers);
  bool active() const { return focused_ && !minimised_ && !background_; }
  Vec2 pixels(float x, float y, std::uint32_t windowId) const;  // window points, y down → output pixels, y up
  int fingerNumber(SDL_TouchID touch, SDL_FingerID finger, bool allocate);
  void startPads();
  void openPad(int deviceIndex);
  void closePad(SDL_JoystickID id);
  void translatePad(const SDL_Event& e, std::vector<InputEvent>& out) const;

  struct Pad {
    SDL_GameController* controller = nullptr;
    int number = 0;
  };

  int width_ = 0, height_ = 0;
  bool focused_ = true, minimised_ = false, background_ = false;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;  // device finger → small number
  bool padsTried_ = false, padsStarted_ = false;
  std::map<SDL_JoystickID, Pad> pads_;  // by SDL's instance id, which a replugged pad changes
};

}  // namespace eng
