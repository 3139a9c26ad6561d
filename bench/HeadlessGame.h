#pragma once
// The real game for a benchmark: headless, a fixed frame time, a store in a temporary folder,
// the scene opened and frames drawn only when asked.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "game/core/GameSetup.h"
#include "tests/support/TempDir.h"

namespace bench {

struct HeadlessGame {
  /// `adjust` may change the options before the game starts (a seed, the bot).
  explicit HeadlessGame(const std::string& scene, bool drawEveryFrame = false,
                        const std::function<void(eng::AppOptions&)>& adjust = {}) {
    eng::AppOptions options;
    options.headless = true;
    options.fixedDt = 1.0 / 60.0;
    options.seed = 1;
    options.dataDir = dir.path();
    options.scene = scene;
    if (adjust) adjust(options);
    app = std::make_unique<eng::App>(options, game::gameSetup());
    started = app->start();
    if (started) app->renderer().setDrawEveryFrame(drawEveryFrame);
  }
  eng::Engine& engine() { return app->engine(); }
  /// Steps the play scene past its stage's fade-in and answers the player; none when the game
  /// did not start or has no player.
  eng::GameObject* playerPastFadeIn() {
    if (!started) return nullptr;
    for (int i = 0; i < 180; ++i) engine().step(0);
    return engine().findWithTag("Player");
  }

  eng::testing::TempDir dir{"orbit-bench"};
  std::unique_ptr<eng::App> app;
  bool started = false;
};

}  // namespace bench
