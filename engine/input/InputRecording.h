#pragma once
// Recorded input files: one event a line, preceded by the number of the frame that applies
// it, e.g. "120 touch 0 began 100 200". '#' starts a comment; blank lines are skipped.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

class InputRecorder {
 public:
  bool open(const std::filesystem::path& file);
  void close();
  bool isOpen() const { return out_.is_open(); }
  void write(std::uint64_t frame, const InputEvent& event);
  /// Pushes the frame's lines to disk, so a crash keeps everything up to the last frame.
  void flush();

 private:
  std::ofstream out_;
  std::filesystem::path file_;
  bool unflushed_ = false;
};

class InputPlayback {
 public:
  /// Reads the whole file; bad lines are logged with file:line and skipped.
  bool load(const std::filesystem::path& file);
  void stop() {
    events_.clear();
    next_ = 0;
  }
  bool isActive() const { return next_ < events_.size(); }
  /// Appends every event due by this frame (earlier frames included) to `out`.
  void take(std::uint64_t frame, std::vector<InputEvent>& out);

 private:
  std::vector<std::pair<std::uint64_t, InputEvent>> events_;  // ordered by frame, then by line
  std::size_t next_ = 0;
};

}  // namespace eng
