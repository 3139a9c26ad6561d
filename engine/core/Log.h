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

/// Writes one line. Control bytes in it are escaped and a very long line is cut, so outside
/// text that slipped in unquoted can neither break the line nor drive the terminal.
void write(Level level, std::string_view line);

/// Longest quote of outside text in a line, and longest line, in bytes.
inline constexpr std::size_t kQuoteLimit = 120;
inline constexpr std::size_t kLineLimit = 2000;

/// Outside text (a line of a file, a name read from data) as it goes into a log line: in
/// double quotes, with quotes, backslashes, control bytes and broken UTF-8 escaped, cut after
/// `limit` bytes with the whole length said.
std::string quote(std::string_view text, std::size_t limit = kQuoteLimit);
/// The text with control bytes and broken UTF-8 escaped (\n, \t, \x1b, ...); other text,
/// Japanese included, stays as it is.
std::string escapeControls(std::string_view text);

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
