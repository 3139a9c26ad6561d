#pragma once
// Where start-up spends its time: named phases in the order they ran, each in milliseconds of
// real time and of the main thread's processor time (which a busy machine disturbs less). The
// app marks its own steps; modules that do slow work once (opening a font, building a scene)
// add theirs, so a benchmark can split the way to the first frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"

namespace eng {

/// Real time and the calling thread's processor time, in milliseconds.
struct StartupSpan {
  double milliseconds = 0, cpuMilliseconds = 0;
};

/// Measures a StartupSpan from its creation or last restart.
class SpanClock {
 public:
  SpanClock() { restart(); }
  void restart();
  StartupSpan elapsed() const;

 private:
  Stopwatch wall_;
  double cpuStart_ = 0;
};

class StartupTimes {
 public:
  struct Phase {
    std::string name;
    StartupSpan span;
  };

  /// Ends the phase running since the last mark (or since construction) under this name, less
  /// the time added to other phases meanwhile.
  void mark(std::string_view name);
  /// Adds time measured inside the running phase to a phase of its own (the first time
  /// creates it).
  void add(std::string_view name, StartupSpan span);
  const std::vector<Phase>& phases() const { return phases_; }
  /// Since this record was made (with the app).
  StartupSpan sinceStart() const { return sinceStart_.elapsed(); }

 private:
  void addTo(std::string_view name, StartupSpan span);

  std::vector<Phase> phases_;
  StartupSpan addedSinceMark_;
  SpanClock sinceStart_, sinceMark_;
};

/// Times a scope into the current engine's start-up phase of that name, when there is one.
class StartupPhase {
 public:
  explicit StartupPhase(std::string_view name) : name_(name) {}
  ~StartupPhase();
  StartupPhase(const StartupPhase&) = delete;
  StartupPhase& operator=(const StartupPhase&) = delete;

 private:
  std::string_view name_;
  SpanClock clock_;
};

}  // namespace eng
