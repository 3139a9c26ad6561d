#pragma once
// A running game: the engine with every platform module plugged in, the assets loaded and the
// first scene open. main() and the test harness build the game the same way through this.
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/app/Options.h"
#include "engine/app/RunReport.h"
#include "engine/core/Engine.h"
#include "engine/core/StartupTimes.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/DriverWarmup.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

class Audio;
class Input;
class PhysicsWorld;
class Store;

/// What the game adds to the engine.
struct GameSetup {
  std::string title;       // the window's caption
  std::string dataFolder = "game";  // the save store and the log live in this folder of the XDG data home
  std::string bootScene = "Boot";
  std::function<void(ComponentRegistry&)> registerComponents;
  /// Runs after the modules and assets are in, before the first scene opens.
  std::function<void(Engine&)> prepare;
};

class App {
 public:
  App(AppOptions options, GameSetup setup);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Opens the modules, loads the assets and asks for the first scene (it opens at the end of
  /// the first frame). Answers false, with a log line, when the game cannot start.
  bool start();
  /// Runs frames until quit or the frame limit, then writes the screenshot and the report if
  /// they were asked; false (with one line) when either cannot be written.
  bool run();

  Engine& engine() { return *engine_; }
  ComponentRegistry& registry() { return registry_; }
  AssetLibrary& assets() { return assets_; }
  Input& input() { return *input_; }
  PhysicsWorld& physics() { return *physics_; }
  Renderer& renderer() { return *renderer_; }
  Store& store() { return *store_; }
  Audio& audio() { return *audio_; }
  RunReport& report() { return report_; }
  StartupTimes& startupTimes() { return startup_; }
  const AppOptions& options() const { return options_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const std::filesystem::path& assetsRoot() const { return assetsRoot_; }

  /// The assets folder: $ORBIT_ASSETS, else assets/ beside or above the executable, else the
  /// source tree's.
  static std::filesystem::path findAssetsRoot();

 private:
  void openLog();
  void addModules();
  void registerComponents();
  RendererConfig rendererConfig() const;
  void applySettings();
  void applyRenderSettings(const Value& settings);

  AppOptions options_;
  GameSetup setup_;
  std::filesystem::path dataDir_;
  std::filesystem::path assetsRoot_;
  ComponentRegistry registry_;  // outlives the engine: templates read fields through it
  AssetLibrary assets_;
  RunReport report_;
  StartupTimes startup_;  // counts from the app's creation
  std::future<std::unique_ptr<SpriteLibrary>> spriteLoad_;  // filled while the window opens
  DriverWarmup driverWarmup_;  // the graphics driver, loaded while the data files are read
  std::unique_ptr<Engine> engine_;
  Input* input_ = nullptr;
  PhysicsWorld* physics_ = nullptr;
  Renderer* renderer_ = nullptr;
  Store* store_ = nullptr;
  Audio* audio_ = nullptr;
};

/// The game's whole main(): flags (usage errors and values out of range exit with 2), --help,
/// the files and folders the flags name (one that cannot serve exits with 1), --print-store,
/// the display check, then the run (1 when the game cannot start or its screenshot cannot be
/// written).
int runMain(int argc, char** argv, GameSetup setup);

}  // namespace eng
