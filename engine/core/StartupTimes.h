#pragma once
// Where start-up spends its time: named phases in the order they ran, each in milliseconds of
// real time. The app marks its own steps; modules that do slow work once (opening a font,
// building a template) add theirs, so a benchmark can split the way to the first frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"

namespace eng {

class StartupTimes {
 public:
  struct Phase {
    std::string name;
    double milliseconds = 0;
  };

  /// Ends the phase running since the last mark (or since construction) under this name, less
  /// the time added to other phases meanwhile.
  void mark(std::string_view name);
  /// Adds time measured inside the running phase to a phase of its own (the first time
  /// creates it).
  void add(std::string_view name, double milliseconds);
  const std::vector<Phase>& phases() const { return phases_; }
  double sinceStart() const { return sinceStart_.milliseconds(); }

 private:
  void addTo(std::string_view name, double milliseconds);

  std::vector<Phase> phases_;
  double addedSinceMark_ = 0;
  Stopwatch sinceStart_, sinceMark_;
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
  Stopwatch clock_;
};

}  // namespace eng
