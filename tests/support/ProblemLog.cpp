/*
 * Filters the captured log lines by their level prefix anew on each call, keeping no list besides
 * the capture.
 */
#include "tests/support/ProblemLog.h"

#include <string_view>

namespace eng::testing {
namespace {

bool isProblem(std::string_view line) { return line.starts_with("[warn] ") || line.starts_with("[error] "); }

}  // namespace

std::vector<std::string> ProblemLog::problems() const {
  std::vector<std::string> out;
  for (const std::string& line : capture_.lines())
    if (isProblem(line)) out.push_back(line);
  return out;
}

std::string ProblemLog::first() const {
  // Stops at the earliest match instead of collecting them all.
  for (const std::string& line : capture_.lines())
    if (isProblem(line)) return line;
  return {};
}

}  // namespace eng::testing
