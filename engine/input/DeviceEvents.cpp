#include "engine/input/DeviceEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Sticks rest a little off centre; this much of the travel (about what pad makers advise) reads 0.
constexpr float kStickDeadZone = 0.24f;

// The engine's pad buttons and axes are SDL's, in SDL's order.
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(kPadButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);
static_assert(static_cast<int>(PadAxis::RightY) == SDL_CONTROLLER_AXIS_RIGHTY);

bool isMouseFromTouch(Uint32 which) { return which == SDL_TOUCH_MOUSEID; }

bool buttonOf(Uint8 sdlButton, MouseButton& out) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
    case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
    case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
    default: return false;
  }
}

/// The smallest number that no entry of `taken` holds now.
template <class Map, class NumberOf>
int smallestFreeNumber(const Map& taken, NumberOf numberOf) {
  int number = 0;
  auto holds = [&](const auto& entry) { return numberOf(entry.second) == number; };
  while (std::any_of(taken.begin(), taken.end(), holds)) ++number;
  return number;
}

/// A stick axis from -1 to 1 with y up (SDL's y points down), 0 inside the dead zone.
float stickValue(Sint16 raw, bool vertical) {
  float value = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
  if (std::abs(value) < kStickDeadZone) return 0;
  return vertical ? -value : value;
}

}  // namespace

DeviceEvents::DeviceEvents() {
  // Without this, SDL turns mouse presses into fingers as well and a click counts twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Buttons are named by position: south is the lower face button on every make of pad.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
}

DeviceEvents::~DeviceEvents() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DeviceEvents::poll(bool takeInput, std::vector<InputEvent>& out, const Handlers& handlers) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (!padsTried_) startPads();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        if (handlers.quit) handlers.quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND: setActivity(background_, true, handlers); break;
      case SDL_APP_DIDENTERFOREGROUND: setActivity(background_, false, handlers); break;
      case SDL_WINDOWEVENT: handleWindow(e.window, handlers); break;
      case SDL_CONTROLLERDEVICEADDED: openPad(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: closePad(e.cdevice.which); break;
      default:
        if (takeInput) translate(e, out);
    }
  }
}

void DeviceEvents::handleWindow(const SDL_WindowEvent& e, const Handlers& handlers) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: setActivity(focused_, false, handlers); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setActivity(focused_, true, handlers); break;
    case SDL_WINDOWEVENT_MINIMIZED: setActivity(minimised_, true, handlers); break;
    case SDL_WINDOWEVENT_RESTORED: setActivity(minimised_, false, handlers); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (handlers.resized) handlers.resized(e.data1, e.data2);
      break;
    default: break;
  }
}

void DeviceEvents::setActivity(bool& flag, bool value, const Handlers& handlers) {
  const bool wasActive = active();
  flag = value;
  if (active() != wasActive && handlers.activeChanged) handlers.activeChanged(active());
}

void DeviceEvents::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  MouseButton button{};
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: translateFinger(e.tfinger, out); break;
    case SDL_MOUSEMOTION:
      if (!isMouseFromTouch(e.motion.which))
        out.push_back(InputEvent::mouseMove(
            pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), e.motion.windowID)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (isMouseFromTouch(e.button.which) || !buttonOf(e.button.button, button)) break;
      out.push_back(InputEvent::mouseMove(
          pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y), e.button.windowID)));
      out.push_back(InputEvent::mouseButton(button, e.type == SDL_MOUSEBUTTONDOWN));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat == 0) out.push_back(InputEvent::keyChange(e.key.keysym.sym, e.type == SDL_KEYDOWN));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: translatePad(e, out); break;
    default: break;
  }
}

void DeviceEvents::translatePad(const SDL_Event& e, std::vector<InputEvent>& out) const {
  // Button and axis events carry the same instance id in the same place.
  auto it = pads_.find(e.type == SDL_CONTROLLERAXISMOTION ? e.caxis.which : e.cbutton.which);
  if (it == pads_.end()) return;  // a pad we did not open
  const int number = it->second.number;
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    if (e.caxis.axis >= kPadAxisCount) return;  // the triggers are not read
    const auto axis = static_cast<PadAxis>(e.caxis.axis);
    bool vertical = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    out.push_back(InputEvent::padAxisMove(number, axis, stickValue(e.caxis.value, vertical)));
  } else if (e.cbutton.button < kPadButtonCount) {
    out.push_back(InputEvent::padButtonChange(number, static_cast<PadButton>(e.cbutton.button),
                                              e.type == SDL_CONTROLLERBUTTONDOWN));
  }
}

void DeviceEvents::startPads() {
  padsTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log::warn("input: gamepads are not read: ", SDL_GetError());
    return;
  }
  // SDL announces the pads plugged in before the start as added, so they open like later ones.
  padsStarted_ = true;
}

void DeviceEvents::openPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || pads_.count(id)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    log::warn("input: cannot open gamepad ", deviceIndex, ": ", SDL_GetError());
    return;
  }
  int number = smallestFreeNumber(pads_, [](const Pad& pad) { return pad.number; });
  pads_[id] = {controller, number};
  log::info("input: gamepad ", number, " connected");
}

void DeviceEvents::closePad(SDL_JoystickID id) {
  // Before it reports a pad removed, SDL lets go of its buttons and centres its sticks.
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  log::info("input: gamepad ", it->second.number, " unplugged");
  SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
}

void DeviceEvents::translateFinger(const SDL_TouchFingerEvent& e, std::vector<InputEvent>& out) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse pretending to be a finger
  const bool down = e.type == SDL_FINGERDOWN;
  int number = fingerNumber(e.touchId, e.fingerId, down);
  if (number < 0) return;  // a finger we never saw go down (or one already canceled)
  Vec2 at = {e.x * static_cast<float>(width_), (1.0f - e.y) * static_cast<float>(height_)};
  TouchPhase phase = TouchPhase::Moved;
  if (down) phase = TouchPhase::Began;
  if (e.type == SDL_FINGERUP) phase = TouchPhase::Ended;
  out.push_back(InputEvent::touch(number, phase, at));
  if (e.type == SDL_FINGERUP) fingers_.erase({e.touchId, e.fingerId});
}

int DeviceEvents::fingerNumber(SDL_TouchID touch, SDL_FingerID finger, bool allocate) {
  auto it = fingers_.find({touch, finger});
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  int number = smallestFreeNumber(fingers_, [](int held) { return held; });
  fingers_[{touch, finger}] = number;
  return number;
}

Vec2 DeviceEvents::pixels(float x, float y, std::uint32_t windowId) const {
  // The mouse reports window points; on a high-density screen the output has more pixels.
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
  if (w > 0 && h > 0 && width_ > 0 && height_ > 0) {
    x *= static_cast<float>(width_) / static_cast<float>(w);
    y *= static_cast<float>(height_) / static_cast<float>(h);
  }
  return {x, static_cast<float>(height_) - y};
}

}  // namespace eng
