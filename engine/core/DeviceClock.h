#pragma once
// The device's date and time (the wall clock the player can set), for timers that count real
// minutes across the game's pauses. Tests freeze it and set it forward as a player would.
#include <chrono>
#include <optional>

#include "engine/core/System.h"

namespace eng {

class DeviceClock : public System {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  TimePoint now() const { return (frozen_ ? *frozen_ : std::chrono::system_clock::now()) + forward_; }
  /// Moves the clock by this much, as a player changing the device's time does.
  void setForward(std::chrono::seconds by) { forward_ += by; }
  /// Stops the clock at this moment (tests); setForward still moves it.
  void freeze(TimePoint at) { frozen_ = at; }

  /// Whole minutes from `since` to now; negative when the clock was set back before it.
  long wholeMinutesSince(TimePoint since) const {
    return static_cast<long>(std::chrono::floor<std::chrono::minutes>(now() - since).count());
  }

 private:
  std::optional<TimePoint> frozen_;
  std::chrono::seconds forward_{0};
};

}  // namespace eng
