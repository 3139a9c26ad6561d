#include "engine/input/DeviceEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace eng {
namespace {

bool isMouseFromTouch(Uint32 which) { return which == SDL_TOUCH_MOUSEID; }

bool buttonOf(Uint8 sdlButton, MouseButton& out) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
    case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
    case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
    default: return false;
  }
}

}  // namespace

DeviceEvents::DeviceEvents() {
  // Without this, SDL turns mouse presses into fingers as well and a click counts twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void DeviceEvents::poll(bool takeInput, std::vector<InputEvent>& out, const Handlers& handlers) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        if (handlers.quit) handlers.quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND: setActivity(background_, true, handlers); break;
      case SDL_APP_DIDENTERFOREGROUND: setActivity(background_, false, handlers); break;
      case SDL_WINDOWEVENT: handleWindow(e.window, handlers); break;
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
    default: break;
  }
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
  // The smallest number no finger on the device holds now.
  int number = 0;
  auto taken = [&](const auto& entry) { return entry.second == number; };
  while (std::any_of(fingers_.begin(), fingers_.end(), taken)) ++number;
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
