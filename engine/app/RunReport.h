#pragma once
// The run report (--report FILE): one JSON object written when the game quits, for bug reports,
// benchmark scripts and tests of a whole run. The engine writes what it knows of any game
// (frames, game time, the scene, live objects by tag); the game adds its own members, one
// registered section each, read at the moment the report is written.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Value.h"

namespace eng {

class Engine;

class RunReport {
 public:
  /// Answers the member's value; Value() (null) when there is nothing to describe.
  using Section = std::function<Value(Engine&)>;

  /// Adds a member after the engine's own; a second section of the same name replaces the first.
  void add(std::string name, Section section);
  /// The report of the run as it stands now.
  Value build(Engine& engine) const;
  /// Writes the report as one line of JSON; false with the reason in `error`.
  bool write(Engine& engine, const std::filesystem::path& file, std::string& error) const;

 private:
  struct Entry {
    std::string name;
    Section section;
  };
  std::vector<Entry> sections_;
};

}  // namespace eng
