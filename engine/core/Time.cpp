#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

int GameTime::beginFrame(double realSeconds) {
  double real = std::clamp(realSeconds, 0.0, kMaxFrameTime);
  unscaledDelta_ = real;
  unscaledTime_ += real;
  delta_ = held_ ? 0 : real * timeScale_;
  time_ += delta_;
  ++frames_;
  accumulator_ += delta_;
  // A tiny tolerance keeps a frame time that is an exact multiple of the step from
  // losing a step to rounding.
  constexpr double kTolerance = 1e-9;
  int steps = 0;
  while (accumulator_ + kTolerance >= kFixedStep && steps < kMaxStepsPerFrame) {
    accumulator_ -= kFixedStep;
    ++steps;
  }
  if (steps == kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, kFixedStep);
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

double wallClockSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace eng
