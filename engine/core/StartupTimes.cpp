#include "engine/core/StartupTimes.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

void StartupTimes::mark(std::string_view name) {
  addTo(name, sinceMark_.milliseconds() - addedSinceMark_);
  sinceMark_.restart();
  addedSinceMark_ = 0;
}

void StartupTimes::add(std::string_view name, double milliseconds) {
  addTo(name, milliseconds);
  addedSinceMark_ += milliseconds;
}

void StartupTimes::addTo(std::string_view name, double milliseconds) {
  auto it = std::find_if(phases_.begin(), phases_.end(), [&](const Phase& p) { return p.name == name; });
  if (it == phases_.end()) phases_.push_back({std::string(name), milliseconds});
  else it->milliseconds += milliseconds;
}

StartupPhase::~StartupPhase() {
  Engine* engine = Engine::current();
  if (StartupTimes* times = engine ? engine->get<StartupTimes>() : nullptr) times->add(name_, clock_.milliseconds());
}

}  // namespace eng
