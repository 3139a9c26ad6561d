/*
 * Turns the command line into AppOptions and tells early, in one line, what cannot work. One table
 * of Flag rows drives it all: parseOptions finds a row by name and lets its apply function store
 * the value, checkPaths walks the rows that name a path, and usageText prints them. Adding a row
 * therefore adds the flag to parsing and help together. Parsing touches no disk; checkPaths needs
 * the options that parseOptions filled without an error, and only looks at the disk.
 */
#include "engine/app/Options.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace eng {
namespace {

// The sides a --size may ask for, in pixels.
constexpr int kLeastSide = 16;
// The --size row spells both limits out in its rule text, so they change together.
constexpr int kMostSide = 8192;

namespace fs = std::filesystem;

// What a path flag names, checked before the game starts so a bad one is told at once.
enum class PathUse { ReadFile, WriteFile, Folder };

// One row of the table. The last three members have defaults, so rows without a rule or a path
// leave them off. apply answers false to refuse a value, and parseOptions then quotes rule in the
// error.
struct Flag {
  const char* name;
  const char* argument;  // nullptr: a switch
  const char* help;
  std::function<bool(AppOptions&, const std::string&)> apply;
  const char* rule = nullptr;  // what a good value is, said when one is refused
  // Points at the same field that apply fills, so checkPaths can read it back later; use means
  // something only when this is set.
  fs::path AppOptions::*path = nullptr;
  PathUse use = PathUse::ReadFile;
};

Flag switchFlag(const char* name, const char* help, bool AppOptions::*member) {
  // The assignment yields true, which doubles as the "accepted" answer.
  return {name, nullptr, help, [member](AppOptions& o, const std::string&) { return o.*member = true; }};
}

Flag textFlag(const char* name, const char* argument, const char* help, std::string AppOptions::*member) {
  return {name, argument, help, [member](AppOptions& o, const std::string& v) {
            o.*member = v;
            // An empty string stands for "not given" in AppOptions, so it is refused as a value.
            return !v.empty();
          }};
}

Flag pathFlag(const char* name, const char* argument, const char* help, fs::path AppOptions::*member,
              PathUse use) {
  Flag f{name, argument, help, [member](AppOptions& o, const std::string& v) {
           o.*member = v;
           return !v.empty();
         }};
  f.path = member;
  f.use = use;
  return f;
}

// A whole number from `min` up, stored through `store`.
template <class Store>
Flag wholeFlag(const char* name, const char* help, std::uint64_t min, const char* rule, Store store) {
  return {name, "N", help,
          [min, store](AppOptions& o, const std::string& v) {
            // A minimum of 1 keeps --frames from taking 0, which means "run until quit"; --seed
            // takes 0, since its optional tells a zero seed from none. A refused number leaves the
            // option as it was.
            std::optional<std::uint64_t> n = parseNumber<std::uint64_t>(v, min);
            if (n) store(o, *n);
            return n.has_value();
          },
          rule};
}

// Built on the first call and unchanged afterwards, so the pointers findFlag hands out stay good.
// The order here is the order of the help and of the path checks.
const std::vector<Flag>& flags() {
  static const std::vector<Flag> all = {
      switchFlag("--headless", "run without a window or audio device (no display needed)", &AppOptions::headless),
      wholeFlag("--frames", "quit after N frames", 1, "a whole number from 1 to 18446744073709551615",
                [](AppOptions& o, std::uint64_t n) { o.frames = n; }),
      pathFlag("--screenshot", "FILE", "write the last rendered frame as PNG", &AppOptions::screenshot,
               PathUse::WriteFile),
      pathFlag("--data-dir", "DIR", "where the save store and log live (default: the XDG data directory)",
               &AppOptions::dataDir, PathUse::Folder),
      wholeFlag("--seed", "seed the random source", 0, "a whole number from 0 to 18446744073709551615",
                [](AppOptions& o, std::uint64_t n) { o.seed = n; }),
      {"--fixed-dt", "S", "drive game time with a fixed frame time of S seconds (0 < S <= 1)",
       [](AppOptions& o, const std::string& v) {
         // The lower bound is the smallest normal positive double, which shuts out 0. A refused
         // value becomes 0, the "real frame time" setting, and fails the test below.
         o.fixedDt = parseNumber<double>(v, std::numeric_limits<double>::min(), 1.0).value_or(0);
         return o.fixedDt > 0;
       },
       "seconds, more than 0 and at most 1"},
      {"--size", "WxH", "the window's or the offscreen frame's size in pixels (default 1280x720)",
       [](AppOptions& o, const std::string& v) {
         // For 1280x590 the x is at index 4, giving 1280 and 590. Both sides must pass before
         // either is stored.
         const std::size_t x = v.find('x');
         if (x == std::string::npos) return false;
         const std::optional<int> w = parseNumber<int>(v.substr(0, x), kLeastSide, kMostSide);
         const std::optional<int> h = parseNumber<int>(v.substr(x + 1), kLeastSide, kMostSide);
         if (!w || !h) return false;
         o.width = *w;
         o.height = *h;
         return true;
       },
       "two whole numbers from 16 to 8192 joined by x, e.g. 1280x590"},
      switchFlag("--print-store", "print every file, key, type and value of the save store and exit",
                 &AppOptions::printStore),
      textFlag("--scene", "NAME", "open this scene instead of the boot scene (e.g. sandbox)", &AppOptions::scene),
      pathFlag("--record", "FILE", "write every input event with its frame number to FILE", &AppOptions::record,
               PathUse::WriteFile),
      pathFlag("--input", "FILE", "play back input recorded with --record (or written by hand)", &AppOptions::input,
               PathUse::ReadFile),
      pathFlag("--report", "FILE", "write a JSON report of the run to FILE when the game quits", &AppOptions::report,
               PathUse::WriteFile),
      switchFlag("--bot", "let the game's bot play, through the same touches a person gives", &AppOptions::bot),
      switchFlag("--fullscreen", "start in fullscreen", &AppOptions::fullscreen),
      switchFlag("--adverts", "show the local test adverts (banner, interstitial, rewarded)", &AppOptions::adverts),
      switchFlag("--help", "show this help", &AppOptions::help),
  };
  return all;
}

const Flag* findFlag(const std::string& name) {
  for (const Flag& f : flags())
    if (name == f.name) return &f;
  return nullptr;
}

// The nearest folder that exists at or above `path`.
fs::path existingAncestor(fs::path path) {
  // With only /srv existing, /srv/a/b steps up to /srv/a and then /srv. A relative path is made
  // absolute first, so the climb can go past its first name; it ends at the root, which has no
  // relative part.
  std::error_code ec;
  if (path.is_relative()) path = fs::current_path(ec) / path;
  while (!fs::exists(path, ec) && path.has_relative_path()) path = path.parent_path();
  return path;
}

bool writable(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0; }

// Why the path cannot serve its flag; empty when it can. The data folder is made at the start,
// so an output may go into it before it exists.
std::string pathProblem(const fs::path& path, PathUse use, const fs::path& dataDir) {
  std::error_code ec;
  // A bare name such as report.json has no parent and goes into the working directory.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const bool madeAtStart = folder.lexically_normal() == dataDir.lexically_normal();
  switch (use) {
    case PathUse::ReadFile:
      // Asked before the regular-file test, which would call a folder missing.
      if (fs::is_directory(path, ec)) return "is a folder, not a file";
      if (!fs::is_regular_file(path, ec)) return "does not exist";
      if (::access(path.c_str(), R_OK) != 0) return "cannot be read";
      return {};
    case PathUse::WriteFile:
      if (fs::is_directory(path, ec)) return "is a folder, not a file";
      // This holds for the data folder itself only; an output in a missing subfolder of it is
      // refused by the next line.
      if (madeAtStart && !fs::exists(folder, ec)) return {};
      if (!fs::is_directory(folder, ec)) return "is in a folder that does not exist";
      // A new file needs just a writable folder; one that exists must be writable too.
      if (!writable(folder) || (fs::exists(path, ec) && !writable(path))) return "cannot be written";
      return {};
    case PathUse::Folder: {
      if (fs::exists(path, ec) && !fs::is_directory(path, ec)) return "is a file, not a folder";
      const fs::path existing = existingAncestor(path);
      // For notes.txt/save, where notes.txt is a file, the climb stops at notes.txt, which is no
      // folder.
      if (!fs::is_directory(existing, ec)) return "is inside a file, not a folder";
      if (!writable(existing)) return "cannot be written";
      return {};
    }
  }
  return {};
}

}  // namespace

// Stops at the first bad argument, so the options may be half filled when error is set and callers
// must look at error first. A flag given twice keeps its last value.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    // Splits at the first = only, so --input=a=b gives the value a=b.
    if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const Flag* flag = findFlag(name);
    if (flag == nullptr) {
      out.error = "unknown flag " + log::escapeControls(args[i]) + " (see --help)";
      return out;
    }
    if (flag->argument != nullptr && value.empty()) {
      if (i + 1 >= args.size()) {
        out.error = name + " needs " + flag->argument + " (see --help)";
        return out;
      }
      // Moves the index too, or the loop would read the value as a flag next.
      value = args[++i];
    }
    if (!flag->apply(out.options, value)) {
      out.error = "bad value for " + name + ": " + log::quote(value) +
                  (flag->rule ? std::string(" (") + flag->rule + "; see --help)" : " (see --help)");
      return out;
    }
  }
  return out;
}

std::string checkPaths(const AppOptions& options, std::string_view dataFolder) {
  // The same choice App's constructor makes; if they differed, the allowance for a folder not made
  // yet would cover the wrong one.
  const fs::path dataDir = options.dataDir.empty() ? defaultDataDir(dataFolder) : options.dataDir;
  for (const Flag& f : flags()) {
    if (f.path == nullptr || (options.*f.path).empty()) continue;
    std::string problem = pathProblem(options.*f.path, f.use, dataDir);
    if (!problem.empty()) return log::concat(f.name, " ", log::quote((options.*f.path).string()), " ", problem);
  }
  return {};
}

std::string usageText(const std::string& program) {
  std::string text = "usage: " + program + " [flags]\n\nflags:\n";
  for (const Flag& f : flags()) {
    std::string left = std::string("  ") + f.name + (f.argument ? std::string(" ") + f.argument : "");
    // Pads to column 22, or by two spaces when the left part is longer than 20: "  --seed N" has
    // 10 characters and gets 12 spaces.
    left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
    text += left + f.help + "\n";
  }
  return text;
}

std::filesystem::path defaultDataDir(std::string_view folder) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is passed over, as it would move with the working directory.
  if (xdg != nullptr && *xdg == '/') return std::filesystem::path(xdg) / folder;
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local/share" / folder;
  return std::filesystem::temp_directory_path() / folder;
}

}  // namespace eng
