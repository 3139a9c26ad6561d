// The view's activation pass of one frame: 1,000 managed enemies spread along a stage, most of
// them out of view (switched off and waiting), and 200 shots in flight.
//   build/bench/bench_activation_bench
#include <benchmark/benchmark.h>

#include <random>

#include "engine/app/App.h"
#include "game/core/GameSetup.h"
#include "game/flow/CameraWindow.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kEnemies = 1000, kShots = 200;

void BM_ActivationPass(benchmark::State& state) {
  eng::testing::TempDir dir("orbit-bench");
  eng::AppOptions options;
  options.headless = true;
  options.fixedDt = 1.0 / 60.0;
  options.dataDir = dir.path();
  options.scene = "inGame";
  eng::App app(options, game::gameSetup());
  if (!app.start()) {
    state.SkipWithError("the game did not start");
    return;
  }
  app.renderer().setDrawEveryFrame(false);
  eng::Engine& engine = app.engine();
  for (int i = 0; i < 100; ++i) engine.step(0);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(-20, 400), y(-10, 20), nearX(-10, 10);
  auto place = [&](const char* tag, float at) {
    eng::GameObject* o = engine.createObject(tag);
    o->setTag(tag);
    o->setPosition({at, y(rng)});
  };
  for (int i = 0; i < kEnemies; ++i) place("Enemy", x(rng));
  for (int i = 0; i < kShots; ++i) place("PlayerBullet", nearX(rng));
  auto* activation = engine.findObjectOfType<game::SetObjectActivate>();
  engine.step(0);  // sorts everyone in or out once
  for (auto _ : state) activation->update();
  state.counters["managed"] = kEnemies + kShots;
}
BENCHMARK(BM_ActivationPass)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
