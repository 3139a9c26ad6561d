#pragma once
// The game's command-line flags. They are kept stable: tools, tests and CI rely on them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AppOptions {
  bool headless = false;
  std::uint64_t frames = 0;  // 0: run until quit
  std::filesystem::path screenshot;
  std::filesystem::path dataDir;  // empty: the XDG data directory
  std::optional<std::uint64_t> seed;
  double fixedDt = 0;  // 0: real frame time
  bool printStore = false;
  std::string scene;  // empty: the boot scene
  std::filesystem::path record;
  std::filesystem::path input;
  std::filesystem::path report;  // the run report written at quit (RunReport)
  bool bot = false;  // the game's own player drives the input
  bool fullscreen = false;
  bool adverts = false;  // show the local test adverts (the advert schedule runs against them)
  int width = 1280, height = 720;  // the window's (or the offscreen frame's) size in pixels
  bool help = false;
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // one line; empty when the flags were good
};

/// Reads the flags. A value out of its range (an overflowing number, a NaN, a negative count)
/// is an error like an unknown flag: the game exits with 2 and this one line.
ParsedOptions parseOptions(const std::vector<std::string>& args);
/// One line saying which file or folder named by a flag cannot serve it (an input that is no
/// readable file, an output in a missing or read-only folder, a data folder that is a file);
/// empty when all can. Nothing is created.
std::string checkPaths(const AppOptions& options, std::string_view dataFolder);
/// The text of --help.
std::string usageText(const std::string& program);
/// XDG_DATA_HOME (or ~/.local/share) / the game's folder.
std::filesystem::path defaultDataDir(std::string_view folder);

}  // namespace eng
