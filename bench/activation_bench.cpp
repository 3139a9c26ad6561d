// The view's activation pass of one frame: 1,000 managed enemies spread along a stage, most of
// them out of view (switched off and waiting), and 200 shots in flight.
//   build/bench/bench_activation_bench
#include <benchmark/benchmark.h>

#include <random>

#include "bench/HeadlessGame.h"
#include "game/flow/GetisInsideCamera.h"
#include "game/flow/PlayerCamera.h"
#include "game/flow/SetObjectActivate.h"

namespace {

constexpr int kEnemies = 1000, kShots = 200;

void BM_ActivationPass(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  if (!game.started) {
    state.SkipWithError("the game did not start");
    return;
  }
  eng::Engine& engine = game.engine();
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
