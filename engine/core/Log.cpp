/*
 * Turns each message into one printable line and hands it to stderr, a file and the live captures,
 * as far as these are switched on. write cuts and escapes the text, puts the level in front and
 * sends the same string to every sink under one mutex. Opening or closing the file, switching the
 * echo and registering captures take that mutex too, so they can happen while other threads log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace eng::log {
namespace {

struct Sinks {
  std::mutex mutex;  // scene preparation may log from a loader thread
  std::ofstream file;
  bool echo = true;
  std::vector<Capture*> captures;
};

Sinks& sinks() {
  // Built on the first call, so logging also works from the constructors of other static objects;
  // C++ makes that first call thread-safe.
  static Sinks s;
  return s;
}

const char* prefix(Level level) {
  switch (level) {
    case Level::Info: return "[info] ";
    case Level::Warning: return "[warn] ";
    case Level::Error: return "[error] ";
  }
  return "";
}

// The length of the UTF-8 sequence at text[i] when it is whole and no C1 control; 0 otherwise.
std::size_t printableSequence(std::string_view text, std::size_t i) {
  // char may be signed, and then bytes from 0x80 up would compare as negative.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead >= 0x20 && lead < 0x7f) return 1;
  // The lead byte gives the length: 0xc3 means 2, 0xe2 means 3. Stray continuation bytes, 0xc0,
  // 0xc1 and 0xf5 upwards give 0 and end up escaped.
  std::size_t length = lead >= 0xc2 && lead < 0xe0 ? 2 : lead >= 0xe0 && lead < 0xf0 ? 3 : lead >= 0xf0 && lead < 0xf5 ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
  if (lead == 0xc2 && byte(i + 1) < 0xa0) return 0;  // U+0080..U+009F, the C1 controls
  return length;
}

void appendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      // High half first: 0x1b is written as \x1b.
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
}

// Escapes every byte that is not printable text; with `quotes`, also '"' and '\\'.
std::string escaped(std::string_view text, bool quotes) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = printableSequence(text, i);
    if (length == 0) {
      // Only one byte is consumed, so reading picks up again at the next: 0xe2 followed by 'A'
      // gives \xe2A.
      appendEscaped(out, static_cast<unsigned char>(text[i++]));
      continue;
    }
    if (quotes && (text[i] == '"' || text[i] == '\\')) out += '\\';
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

// The first `limit` bytes, not splitting a UTF-8 sequence, with the whole length said.
std::string cut(std::string_view text, std::size_t limit, std::string (*escape)(std::string_view)) {
  if (text.size() <= limit) return escape(text);
  // Steps back off continuation bytes: "abcé" is 5 bytes, so a limit of 4 falls inside the é and
  // "abc" is kept. The limit counts bytes before escaping, so the result can be longer.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return log::concat(escape(text.substr(0, end)), "... (", text.size(), " bytes)");
}

}  // namespace

std::string escapeControls(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) < 0x20 || static_cast<unsigned char>(text[i]) >= 0x7f)
      return escaped(text, false);
  return std::string(text);  // the common case: plain ASCII
}

std::string quote(std::string_view text, std::size_t limit) {
  // The byte count of a cut text lands inside the quotes: "abcdef" with limit 3 gives "abc... (6
  // bytes)".
  return log::concat('"', cut(text, limit, [](std::string_view t) { return escaped(t, true); }), '"');
}

void write(Level level, std::string_view line) {
  std::string text = std::string(prefix(level)).append(cut(line, kLineLimit, escapeControls));
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.echo) std::cerr << text << '\n';
  // Flushed line by line, so lines already written are not left in the stream's buffer if the
  // process dies.
  if (s.file.is_open()) s.file << text << '\n' << std::flush;
  for (Capture* c : s.captures) c->lines_.push_back(text);
}

bool openFile(const std::filesystem::path& path) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  // The old file is closed first, so after a failed open no file is written until a later open
  // succeeds.
  if (s.file.is_open()) s.file.close();
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

void closeFile() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.file.close();
}

void setEchoToStderr(bool echo) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

Capture::Capture() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

Capture::~Capture() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  // write follows these pointers, so a capture must leave the list before its memory goes.
  std::erase(s.captures, this);
}

bool Capture::contains(std::string_view text) const { return count(text) > 0; }

std::size_t Capture::count(std::string_view text) const {
  // Counts lines, not occurrences. The stored lines carry the prefix and the escapes, so "[error]"
  // can be searched for but a raw newline is not found.
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

}  // namespace eng::log
