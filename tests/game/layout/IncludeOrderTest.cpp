// The game's subsystems build on each other in one order, lowest first:
//   core ← combat ← player, enemies, weapons, items ← flow, ui, world, ads ← bot
// A file may include game headers of its own subsystem and of subsystems of a lower rank only;
// subsystems of the same rank never include each other. Files include no cycle either.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kRank = {
    {"core", 0},    {"combat", 1}, {"player", 2}, {"enemies", 2}, {"weapons", 2},
    {"items", 2},   {"flow", 3},   {"ui", 3},     {"world", 3},   {"ads", 3},
    {"bot", 4},
};

struct Include {
  std::string from;  // "game/player/PlayerMove.cpp"
  std::string to;    // "game/core/RunFlow.h"
  int line;
};

/// The subsystem of a path "game/<subsystem>/…"; none for files straight in game/ (the program).
std::optional<std::string> subsystemOf(const std::string& path) {
  const auto first = path.find('/');
  const auto second = path.find('/', first + 1);
  if (first == std::string::npos || second == std::string::npos) return std::nullopt;
  return path.substr(first + 1, second - first - 1);
}

std::vector<Include> readIncludes(const fs::path& root) {
  static const std::regex kLine(R"(^\s*#\s*include\s*"(game/[^"]+)\")");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string from = fs::relative(entry.path(), root).generic_string();
    std::ifstream file(entry.path());
    std::string text;
    std::smatch match;
    for (int line = 1; std::getline(file, text); ++line)
      if (std::regex_search(text, match, kLine)) out.push_back({from, match[1], line});
  }
  return out;
}

/// Why the include breaks the order, or empty when it keeps it.
std::string orderProblem(const Include& include) {
  const auto from = subsystemOf(include.from);
  const auto to = subsystemOf(include.to);
  if (!from) return "";
  if (!to || !kRank.count(*to)) return "includes a game folder outside the order: " + include.to;
  if (!kRank.count(*from)) return "lives in a game folder outside the order (add it to the order first)";
  if (*from == *to || kRank.at(*to) < kRank.at(*from)) return "";
  return *from + " may not include " + *to + " (" + include.to + ")";
}

/// One include cycle between files as "a -> b -> a", or empty when there is none.
std::string findCycle(const std::vector<Include>& includes) {
  std::map<std::string, std::vector<std::string>> edges;
  for (const Include& include : includes) edges[include.from].push_back(include.to);
  std::map<std::string, int> state;  // 1 on the current path, 2 done
  std::vector<std::string> path;
  std::string cycle;
  std::function<bool(const std::string&)> visit = [&](const std::string& file) {
    state[file] = 1;
    path.push_back(file);
    for (const std::string& next : edges[file]) {
      if (state[next] == 1) {
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += *it + " -> ";
        cycle += next;
        return true;
      }
      if (state[next] == 0 && visit(next)) return true;
    }
    path.pop_back();
    state[file] = 2;
    return false;
  };
  for (const auto& [file, unused] : edges)
    if (state[file] == 0 && visit(file)) return cycle;
  return "";
}

TEST(IncludeOrder, GameFilesIncludeOnlyTheirOwnAndLowerSubsystems) {
  const std::vector<Include> includes = readIncludes(fs::current_path());
  ASSERT_FALSE(includes.empty()) << "no game sources under " << fs::current_path();
  for (const Include& include : includes) {
    const std::string problem = orderProblem(include);
    if (!problem.empty()) ADD_FAILURE() << include.from << ":" << include.line << ": " << problem;
  }
}

TEST(IncludeOrder, GameFilesIncludeNoCycle) {
  const std::string cycle = findCycle(readIncludes(fs::current_path()));
  EXPECT_EQ(cycle, "") << "include cycle";
}

}  // namespace
