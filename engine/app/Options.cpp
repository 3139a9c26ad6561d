#include "engine/app/Options.h"

#include <cstdlib>
#include <functional>

namespace eng {
namespace {

struct Flag {
  const char* name;
  const char* argument;  // nullptr: a switch
  const char* help;
  std::function<bool(AppOptions&, const std::string&)> apply;
};

bool toUnsigned(const std::string& s, std::uint64_t& out) {
  if (s.empty() || s[0] == '-') return false;
  char* end = nullptr;
  out = std::strtoull(s.c_str(), &end, 10);
  return *end == '\0';
}

bool toPositiveReal(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0' && out > 0 && out <= 1.0;
}

const std::vector<Flag>& flags() {
  static const std::vector<Flag> all = {
      {"--headless", nullptr, "run without a window or audio device (no display needed)",
       [](AppOptions& o, const std::string&) { return o.headless = true; }},
      {"--frames", "N", "quit after N frames",
       [](AppOptions& o, const std::string& v) { return toUnsigned(v, o.frames) && o.frames > 0; }},
      {"--screenshot", "FILE", "write the last rendered frame as PNG",
       [](AppOptions& o, const std::string& v) { o.screenshot = v; return !v.empty(); }},
      {"--data-dir", "DIR", "where the save store and log live (default: the XDG data directory)",
       [](AppOptions& o, const std::string& v) { o.dataDir = v; return !v.empty(); }},
      {"--seed", "N", "seed the random source",
       [](AppOptions& o, const std::string& v) {
         std::uint64_t s = 0;
         if (!toUnsigned(v, s)) return false;
         o.seed = s;
         return true;
       }},
      {"--fixed-dt", "S", "drive game time with a fixed frame time of S seconds (0 < S <= 1)",
       [](AppOptions& o, const std::string& v) { return toPositiveReal(v, o.fixedDt); }},
      {"--print-store", nullptr, "print every file, key, type and value of the save store and exit",
       [](AppOptions& o, const std::string&) { return o.printStore = true; }},
      {"--scene", "NAME", "open this scene instead of the boot scene (e.g. sandbox)",
       [](AppOptions& o, const std::string& v) { o.scene = v; return !v.empty(); }},
      {"--record", "FILE", "write every input event with its frame number to FILE",
       [](AppOptions& o, const std::string& v) { o.record = v; return !v.empty(); }},
      {"--input", "FILE", "play back input recorded with --record (or written by hand)",
       [](AppOptions& o, const std::string& v) { o.input = v; return !v.empty(); }},
      {"--report", "FILE", "write a JSON report of the run to FILE when the game quits",
       [](AppOptions& o, const std::string& v) { o.report = v; return !v.empty(); }},
      {"--fullscreen", nullptr, "start in fullscreen",
       [](AppOptions& o, const std::string&) { return o.fullscreen = true; }},
      {"--help", nullptr, "show this help",
       [](AppOptions& o, const std::string&) { return o.help = true; }},
  };
  return all;
}

const Flag* findFlag(const std::string& name) {
  for (const Flag& f : flags())
    if (name == f.name) return &f;
  return nullptr;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const Flag* flag = findFlag(name);
    if (flag == nullptr) {
      out.error = "unknown flag " + args[i] + " (see --help)";
      return out;
    }
    if (flag->argument != nullptr && value.empty()) {
      if (i + 1 >= args.size()) {
        out.error = name + " needs " + flag->argument;
        return out;
      }
      value = args[++i];
    }
    if (!flag->apply(out.options, value)) {
      out.error = "bad value for " + name + ": " + value;
      return out;
    }
  }
  return out;
}

std::string usageText(const std::string& program) {
  std::string text = "usage: " + program + " [flags]\n\nflags:\n";
  for (const Flag& f : flags()) {
    std::string left = std::string("  ") + f.name + (f.argument ? std::string(" ") + f.argument : "");
    left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
    text += left + f.help + "\n";
  }
  return text;
}

std::filesystem::path defaultDataDir(std::string_view folder) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg == '/') return std::filesystem::path(xdg) / folder;
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local/share" / folder;
  return std::filesystem::temp_directory_path() / folder;
}

}  // namespace eng
