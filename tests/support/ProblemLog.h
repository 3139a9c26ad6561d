#pragma once
// A log sink for tests: while it lives it keeps every warning and error written, and lets
// information lines pass. A test that must run clean checks that it saw nothing.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng::testing {

class ProblemLog {
 public:
  /// The warnings and errors seen so far, each with its "[warn] " or "[error] " prefix.
  std::vector<std::string> problems() const;
  /// The first of them, or an empty text when there was none.
  std::string first() const;
  void clear() { capture_.clear(); }

 private:
  log::Capture capture_;
};

}  // namespace eng::testing
