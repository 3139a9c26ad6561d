#pragma once
// The development log: lines go to stderr and, once a file is opened, to a file in the data
// folder. Tests can capture lines to check what was reported.
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);

/// Appends every later line to this file (created if missing). Returns false if it cannot.
bool openFile(const std::filesystem::path& path);
void closeFile();
/// Stops echoing to stderr (the file and captures still receive lines).
void setEchoToStderr(bool echo);

template <class... Args>
std::string concat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}
template <class... Args> void info(const Args&... args) { write(Level::Info, concat(args...)); }
template <class... Args> void warn(const Args&... args) { write(Level::Warning, concat(args...)); }
template <class... Args> void error(const Args&... args) { write(Level::Error, concat(args...)); }

/// Collects every line written while it lives (nests; all live captures receive each line).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  std::size_t count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  friend void write(Level, std::string_view);
  std::vector<std::string> lines_;
};

}  // namespace eng::log
