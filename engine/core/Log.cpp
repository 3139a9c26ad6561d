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

}  // namespace

void write(Level level, std::string_view line) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  std::string text = std::string(prefix(level)).append(line);
  if (s.echo) std::cerr << text << '\n';
  if (s.file.is_open()) s.file << text << '\n' << std::flush;
  for (Capture* c : s.captures) c->lines_.push_back(text);
}

bool openFile(const std::filesystem::path& path) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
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
  std::erase(s.captures, this);
}

bool Capture::contains(std::string_view text) const { return count(text) > 0; }

std::size_t Capture::count(std::string_view text) const {
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

}  // namespace eng::log
