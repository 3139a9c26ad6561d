#pragma once
// A platform module plugged into the frame (physics, rendering, input, audio, the store).

namespace eng {

class System {
 public:
  virtual ~System() = default;
  virtual void beginFrame() {}                // first in the frame: poll input
  virtual void fixedStep(double /*dt*/) {}    // after the physics-step calls of each step
  virtual void endFrame() {}                  // after destructions and the scene switch
  virtual void render() {}                    // last in the frame
  virtual void sceneUnloaded() {}             // the old scene's objects are gone
  virtual void pausedChanged(bool /*paused*/) {}
};

}  // namespace eng
