/*
 * Runs the real App headless over a temporary data folder and drives it from test code. The
 * constructor copies the options into AppOptions, starts the app and, when a scene was asked for,
 * steps one frame so the test begins after it. From then on game time moves when a helper calls
 * the engine's step, and injected input waits for the next frame.
 */
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/core/GameSetup.h"

namespace eng::testing {

TestGame::TestGame(TestGameOptions options) : dir_("orbit-game") {
  AppOptions app;
  app.headless = true;
  app.fixedDt = options.frameTime;
  app.seed = options.seed;
  app.dataDir = dir_.path();
  app.scene = options.scene;
  app.record = options.record;
  app.input = options.input;
  app.adverts = options.adverts;
  app.bot = options.bot;
  GameSetup setup = game::gameSetup();
  // Without this the setup's own boot scene would open; start() may then return false, which the
  // check below accepts.
  if (options.scene.empty()) setup.bootScene.clear();
  app_ = std::make_unique<App>(std::move(app), std::move(setup));
  EXPECT_TRUE(app_->start() || options.scene.empty()) << "the game did not start";
  if (!options.scene.empty()) step();
}

TestGame::~TestGame() = default;

void TestGame::step(int frames) {
  for (int i = 0; i < frames; ++i) engine().step(0);
}

void TestGame::stepSeconds(double seconds) {
  // The nanosecond taken off keeps rounding in the summed frame times from costing an extra frame.
  const double until = engine().time().time() + seconds - 1e-9;
  while (engine().time().time() < until) engine().step(0);
}

bool TestGame::stepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    engine().step(0);
    if (condition()) return true;
  }
  return false;
}

void TestGame::openScene(const std::string& name) {
  engine().loadScene(name);
  step();
}

void TestGame::tap(Vec2 pixels, int finger) {
  touch(finger, TouchPhase::Began, pixels);
  step();
  // The release stays queued until the caller steps again.
  touch(finger, TouchPhase::Ended, pixels);
}

void TestGame::click(Vec2 pixels) {
  input().injectMouseMove(pixels);
  input().injectMouseButton(MouseButton::Left, true);
  step();
  input().injectMouseButton(MouseButton::Left, false);
}

bool TestGame::screenshot(const std::filesystem::path& file) { return app_->renderer().saveScreenshot(file); }

}  // namespace eng::testing
