/*
 * Gathers the events of a frame into one list, from those deferred last frame, the playback, the
 * device and the injected ones, in that order, and applies them to the state that the queries
 * read. beginFrame() must run before the game reads input in a frame; the inject functions merely
 * queue. takeFrame() masks touches, buttons, keys and axes until the next beginFrame() and leaves
 * the state itself alone.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/DeviceEvents.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputState.h"

namespace eng {

struct Input::Impl {
  InputState state;
  DeviceEvents device;
  InputRecorder recorder;
  InputPlayback playback;
  std::vector<InputEvent> injected;  // waiting for the next frame
  std::vector<InputEvent> deferred;  // second changes of a finger, button or key: next frame
};

Input::Input(Engine& engine) : impl_(std::make_unique<Impl>()), engine_(engine) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Input::~Input() = default;

void Input::beginFrame() {
  taken_ = false;
  // With the counter at 41 the events belong to frame 42; playback and recorder share this number,
  // so a recording replays on the frames it was made on.
  const std::uint64_t frame = engine_.time().frameCount() + 1;  // the frame about to run
  std::vector<InputEvent> events = std::move(impl_->deferred);
  // A moved-from vector has no guaranteed content, and apply() fills this one again below.
  impl_->deferred.clear();
  // Sampled before take(), so if the playback ends there, device input still stays out for this
  // whole frame.
  const bool live = !impl_->playback.isActive();
  impl_->playback.take(frame, events);

  DeviceEvents::Handlers handlers;
  handlers.quit = [this] { onQuit ? onQuit() : engine_.requestQuit(); };
  handlers.resized = [this](int w, int h) {
    if (onResized) onResized(w, h);
  };
  // Capturing events by reference is fine because the handlers live no longer than this call.
  // During playback nothing is released here, which leaves the held state to the recorded events.
  handlers.activeChanged = [this, live, &events](bool active) {
    if (!active && live) {
      std::vector<InputEvent> releases = impl_->state.releases(events);
      events.insert(events.end(), releases.begin(), releases.end());
      impl_->device.forgetFingers();
    }
    if (onFocusChanged) onFocusChanged(active);
  };

  impl_->device.poll(live, events, handlers);

  // Added after poll(), so an injection made inside one of the handlers above already counts in
  // this frame.
  events.insert(events.end(), impl_->injected.begin(), impl_->injected.end());
  impl_->injected.clear();

  impl_->state.startFrame();
  // A key pressed and released within one poll goes down now, while its release waits in deferred
  // and leads the next frame's list.
  impl_->state.apply(events, impl_->deferred, [this, frame](const InputEvent& e) {
    if (impl_->recorder.isOpen()) impl_->recorder.write(frame, e);
  });
  impl_->recorder.flush();
  impl_->state.touches(touches_);
  mouse_ = impl_->state.mouse();
}

bool Input::mouseButton(MouseButton b) const { return !taken_ && impl_->state.button(b); }
bool Input::mouseButtonDown(MouseButton b) const { return !taken_ && impl_->state.buttonDown(b); }
bool Input::mouseButtonUp(MouseButton b) const { return !taken_ && impl_->state.buttonUp(b); }
bool Input::key(Key k) const { return !taken_ && impl_->state.key(k); }
bool Input::keyDown(Key k) const { return !taken_ && impl_->state.keyDown(k); }
bool Input::keyUp(Key k) const { return !taken_ && impl_->state.keyUp(k); }
bool Input::padButton(PadButton b) const { return !taken_ && impl_->state.padButton(b); }
bool Input::padButtonDown(PadButton b) const { return !taken_ && impl_->state.padButtonDown(b); }
float Input::padAxis(PadAxis a) const { return taken_ ? 0.0f : impl_->state.padAxis(a); }

void Input::takeFrame() {
  taken_ = true;
  touches_.clear();
}
int Input::padCount() const { return impl_->device.padCount(); }

void Input::releaseHeld() {
  // The releases go through the injection queue, so they are applied and recorded like other
  // events.
  std::vector<InputEvent> releases = impl_->state.releases({});
  impl_->injected.insert(impl_->injected.end(), releases.begin(), releases.end());
  impl_->device.forgetFingers();
}

void Input::injectTouch(int fingerId, TouchPhase phase, Vec2 position) {
  impl_->injected.push_back(InputEvent::touch(fingerId, phase, position));
}
void Input::injectMouseMove(Vec2 position) { impl_->injected.push_back(InputEvent::mouseMove(position)); }
void Input::injectMouseButton(MouseButton b, bool down) {
  impl_->injected.push_back(InputEvent::mouseButton(b, down));
}
void Input::injectKey(Key k, bool down) { impl_->injected.push_back(InputEvent::keyChange(k, down)); }
void Input::injectPadButton(int pad, PadButton b, bool down) {
  impl_->injected.push_back(InputEvent::padButtonChange(pad, b, down));
}
void Input::injectPadAxis(int pad, PadAxis a, float value) {
  impl_->injected.push_back(InputEvent::padAxisMove(pad, a, value));
}

bool Input::startRecording(const std::filesystem::path& file) { return impl_->recorder.open(file); }
void Input::stopRecording() { impl_->recorder.close(); }
bool Input::recording() const { return impl_->recorder.isOpen(); }

bool Input::startPlayback(const std::filesystem::path& file) { return impl_->playback.load(file); }
void Input::stopPlayback() { impl_->playback.stop(); }
bool Input::playingBack() const { return impl_->playback.isActive(); }

void Input::setScreenSize(int width, int height) { impl_->device.setScreenSize(width, height); }
int Input::screenWidth() const { return impl_->device.width(); }
int Input::screenHeight() const { return impl_->device.height(); }

}  // namespace eng
