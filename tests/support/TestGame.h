#pragma once
// The headless harness: the real game built the way main() builds it, with a fixed frame time,
// a seeded random source and a save store in a temporary folder. Tests step frames, inject
// touches, mouse and keys, load real templates and scenes, and read any object's state.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "tests/support/TempDir.h"

namespace eng::testing {

struct TestGameOptions {
  std::uint64_t seed = 1;
  double frameTime = 1.0 / 60.0;
  std::string scene{};  // opened by the constructor; empty: none (the engine's empty scene)
  std::filesystem::path record{};  // as --record: every input event goes to this file
  std::filesystem::path input{};   // as --input: input is played back from this file
  bool adverts = false;            // as --adverts: the local test adverts
  bool bot = false;                // as --bot: the game's bot plays
};

class TestGame {
 public:
  explicit TestGame(TestGameOptions options = {});
  ~TestGame();

  App& app() { return *app_; }
  Engine& engine() { return app_->engine(); }
  Input& input() { return app_->input(); }
  const std::filesystem::path& dataDir() const { return dir_.path(); }

  void step(int frames = 1);
  /// Steps frames until the game time has advanced by the given seconds.
  void stepSeconds(double seconds);
  /// Steps until the condition holds (checked after each frame); false if it never did.
  bool stepUntil(const std::function<bool()>& condition, int maxFrames = 600);
  /// Opens a scene by name; it is open when this returns.
  void openScene(const std::string& name);

  // Input, applied at the start of the next frame like a real event.
  void touch(int finger, TouchPhase phase, Vec2 pixels) { input().injectTouch(finger, phase, pixels); }
  /// A finger down in one frame and up in the next.
  void tap(Vec2 pixels, int finger = 0);
  void click(Vec2 pixels);
  void pressKey(std::string_view name) { input().injectKey(keyFromName(name), true); }
  void releaseKey(std::string_view name) { input().injectKey(keyFromName(name), false); }

  bool screenshot(const std::filesystem::path& file);

 private:
  TempDir dir_;
  std::unique_ptr<App> app_;
};

}  // namespace eng::testing
