#pragma once
// An engine with only the input system, a fixed frame time and a 400 × 200 screen.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng::testing {

inline EngineConfig fixedFrames() {
  EngineConfig config;
  config.fixedFrameTime = 0.02;
  return config;
}

class InputFixture : public ::testing::Test {
 protected:
  InputFixture() : input(engine.addSystem(std::make_unique<Input>(engine))) { input.setScreenSize(400, 200); }
  void frame() { engine.step(0.02); }

  Engine engine{fixedFrames()};
  Input& input;
};

inline const char* phaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  return "?";
}

/// "0 began 10,20 | 1 moved 30,25 d20,5": this frame's touches, deltas shown when not zero.
inline std::string describeTouches(const Input& input) {
  std::ostringstream out;
  for (const Touch& t : input.touches()) {
    if (out.tellp() > 0) out << " | ";
    out << t.fingerId << ' ' << phaseName(t.phase) << ' ' << t.position.x << ',' << t.position.y;
    if (t.deltaPosition != Vec2{}) out << " d" << t.deltaPosition.x << ',' << t.deltaPosition.y;
  }
  return out.str();
}

}  // namespace eng::testing
