/*
 * Splits start-up into named phases of real and processor time. mark closes the stretch since the
 * previous mark, while add books a piece of that stretch under its own name and remembers it, so
 * that the next mark can leave it out. StartupPhase feeds add from its destructor, through the
 * current engine.
 */
#include "engine/core/StartupTimes.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Engine.h"

namespace eng {
namespace {

// The clock counts the calling thread alone, so a SpanClock must be restarted and read on the same
// thread for the difference to mean anything.
double threadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void SpanClock::restart() {
  wall_.restart();
  cpuStart_ = threadCpuMilliseconds();
}

StartupSpan SpanClock::elapsed() const { return {wall_.milliseconds(), threadCpuMilliseconds() - cpuStart_}; }

void StartupTimes::mark(std::string_view name) {
  StartupSpan span = sinceMark_.elapsed();
  // If 50 ms have passed and 30 ms of them were added to other phases, this phase gets 20 ms.
  addTo(name, {span.milliseconds - addedSinceMark_.milliseconds, span.cpuMilliseconds - addedSinceMark_.cpuMilliseconds});
  sinceMark_.restart();
  addedSinceMark_ = {};
}

void StartupTimes::add(std::string_view name, StartupSpan span) {
  addTo(name, span);
  addedSinceMark_.milliseconds += span.milliseconds;
  addedSinceMark_.cpuMilliseconds += span.cpuMilliseconds;
}

// A repeated name adds to its existing entry, so the list keeps the order in which names first
// appeared.
void StartupTimes::addTo(std::string_view name, StartupSpan span) {
  auto it = std::find_if(phases_.begin(), phases_.end(), [&](const Phase& p) { return p.name == name; });
  if (it == phases_.end()) {
    phases_.push_back({std::string(name), span});
    return;
  }
  it->span.milliseconds += span.milliseconds;
  it->span.cpuMilliseconds += span.cpuMilliseconds;
}

// name_ is a view, so the text given to the constructor must still exist here, as a string literal
// does. Without a current engine or a StartupTimes in it the measurement is dropped.
StartupPhase::~StartupPhase() {
  Engine* engine = Engine::current();
  if (StartupTimes* times = engine ? engine->get<StartupTimes>() : nullptr) times->add(name_, clock_.elapsed());
}

}  // namespace eng
