/*
 * Writes input events to a text file and reads such a file back as a queue ordered by frame. The
 * recorder empties the file when it opens it, adds one line per event and remembers whether
 * anything is waiting to be flushed. Playback parses the whole file up front, then take hands
 * events out through a cursor that moves forward until stop resets it, so frame numbers passed to
 * it should not go back.
 */
#include "engine/input/InputRecording.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace eng {
namespace {

std::string_view trimmed(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

/// Splits "120 touch ..." into the frame number and the event text.
bool splitFrame(std::string_view line, std::uint64_t& frame, std::string_view& rest) {
  // A missing blank is npos, the largest value, so min picks whichever blank comes first: "120
  // touch" cuts at 3. With no blank at all the line has no event text and is refused below.
  const std::size_t blank = std::min(line.find(' '), line.find('\t'));
  std::optional<std::uint64_t> number = parseNumber<std::uint64_t>(line.substr(0, blank));
  if (!number || blank == std::string_view::npos) return false;
  frame = *number;
  rest = line.substr(blank);
  return true;
}

}  // namespace

bool InputRecorder::open(const std::filesystem::path& file) {
  close();
  out_.open(file, std::ios::trunc);
  if (!out_.is_open()) {
    log::error("input: cannot write the recording ", file.string());
    return false;
  }
  file_ = file;
  out_ << "# recorded input: <frame> <event>\n";
  return true;
}

void InputRecorder::close() {
  if (out_.is_open()) out_.close();
  unflushed_ = false;
}

void InputRecorder::write(std::uint64_t frame, const InputEvent& event) {
  out_ << frame << ' ' << formatInputEvent(event) << '\n';
  unflushed_ = true;
}

void InputRecorder::flush() {
  if (!unflushed_) return;
  out_.flush();
  unflushed_ = false;
}

bool InputPlayback::load(const std::filesystem::path& file) {
  // Clearing first means a failed load leaves playback inactive instead of continuing the old
  // recording.
  stop();
  std::error_code ec;
  std::ifstream in(file);
  if (!in.is_open() || !std::filesystem::is_regular_file(file, ec)) {  // a folder opens, and reads nothing
    log::error("input: cannot read the recording ", file.string(),
               std::filesystem::is_directory(file, ec) ? " (it is a folder)" : "");
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string_view text = trimmed(std::string_view(line).substr(0, line.find('#')));
    if (text.empty()) continue;
    std::uint64_t frame = 0;
    std::string_view rest;
    std::string error = "expected a frame number first";
    std::optional<InputEvent> event;
    if (splitFrame(text, frame, rest)) event = parseInputEvent(rest, error);
    if (!event) {
      log::warn(file.string(), ":", number, ": ", error, " in ", log::quote(text), "; line skipped");
      continue;
    }
    events_.emplace_back(frame, *event);
  }
  // Stability keeps file order within a frame, so a press stays ahead of the release written after
  // it.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return true;
}

void InputPlayback::take(std::uint64_t frame, std::vector<InputEvent>& out) {
  while (next_ < events_.size() && events_[next_].first <= frame) out.push_back(events_[next_++].second);
}

}  // namespace eng
