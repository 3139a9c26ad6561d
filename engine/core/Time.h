#pragma once
// Game time, frame time and the fixed physics step; a wall clock and a stopwatch.
#include <chrono>
#include <cstdint>

namespace eng {

/// The game's clock. The engine advances it once a frame (scaled by timeScale) and once per
/// physics step; during a physics step deltaTime() answers the fixed step.
class GameTime {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr double kMaxFrameTime = 0.1;  // a longer stall is played as this much
  static constexpr int kMaxStepsPerFrame = 5;

  double time() const { return time_; }
  double fixedTime() const { return fixedTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return static_cast<float>(inFixedStep_ ? kFixedStep : delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
  double timeScale() const { return timeScale_; }
  void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
  /// While held (a pause screen is open), frames pass no game time: no physics steps, no
  /// timed waits or delayed calls come due. The time scale is kept for when play goes on.
  void hold(bool held) { held_ = held; }
  bool held() const { return held_; }
  std::uint64_t frameCount() const { return frames_; }
  bool inFixedStep() const { return inFixedStep_; }

  /// Starts a frame of the given real duration; returns how many physics steps it needs.
  int beginFrame(double realSeconds);
  void beginFixedStep() { inFixedStep_ = true; }
  void endFixedStep() {
    inFixedStep_ = false;
    fixedTime_ += kFixedStep;
  }

 private:
  double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0;
  double delta_ = 0, unscaledDelta_ = 0, accumulator_ = 0, timeScale_ = 1;
  std::uint64_t frames_ = 0;
  bool inFixedStep_ = false;
  bool held_ = false;
};

/// Measures real elapsed time, for development timings.
class Stopwatch {
 public:
  Stopwatch() : start_(Clock::now()) {}
  void restart() { start_ = Clock::now(); }
  double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
  double milliseconds() const { return seconds() * 1000.0; }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
};

/// Seconds since the Unix epoch, from the device's clock.
double wallClockSeconds();

}  // namespace eng
