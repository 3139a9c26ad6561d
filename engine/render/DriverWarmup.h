#pragma once
// Loading the graphics driver is the slowest part of opening a window (on Mesa's software
// driver it maps and relocates LLVM: tens of milliseconds). A helper thread loads it through
// EGL while start-up reads its data, so the renderer later finds it in memory. Where there is no
// EGL, or no display it can open without a window system, the thread does nothing.
#include <thread>

namespace eng {

class DriverWarmup {
 public:
  DriverWarmup() = default;
  /// Starts the helper thread.
  static DriverWarmup start();
  DriverWarmup(DriverWarmup&&) = default;
  DriverWarmup& operator=(DriverWarmup&&) = default;
  ~DriverWarmup() { finish(); }
  /// Waits for the helper thread (at once when it has finished or never started).
  void finish() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace eng
