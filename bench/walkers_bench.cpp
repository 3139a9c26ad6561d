// 300 walking enemies (the game's eight templates, two of each kind) hunting the knight on
// the first play stage, headless: one frame per iteration. Counters give the median frame, and
// its split into the physics steps (the walkers' physics-step calls and the physics world) and
// the logic after them (every update: the walkers' decisions, searches and platform rays, the
// rest of the game). The enemies are the game's own templates with a hunting radius wide enough
// for the whole view, all inside it so none is switched off.
//   build/bench/bench_walkers_bench
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Crowd.h"
#include "bench/HeadlessGame.h"
#include "game/combat/EnemyHealth.h"
#include "game/enemies/Walker.h"

namespace {

constexpr int kWalkers = 300;

/// Drops the walkers over the ground within fifteen units of the player (inside the view),
/// made to hunt from anywhere in the view, with hit points enough to outlast the knight's gift
/// weapon, so all of them hunt to the end.
int spawnWalkers(eng::Engine& engine, eng::Vec2 around) {
  return bench::spawnWalkers(engine, around, kWalkers, 15, [](eng::GameObject& made) {
    if (auto* walker = made.getComponent<game::Walker>()) walker->distance = 30;
    if (auto* health = made.getComponent<game::EnemyHealth>()) health->max = 1000000;
  });
}

void BM_WalkersHunting(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  eng::GameObject* player = game.playerPastFadeIn();
  eng::Engine& engine = game.engine();
  if (!player) {
    state.SkipWithError("the game did not start with a player");
    return;
  }
  const int made = spawnWalkers(engine, player->position());
  for (int i = 0; i < 120; ++i) engine.step(0);  // they land and close in
  auto& clock = engine.addSystem(std::make_unique<bench::PhaseClock>());

  for (auto _ : state) engine.step(0);

  int active = 0, hunting = 0;
  for (game::Walker* w : engine.findObjectsOfType<game::Walker>()) {
    ++active;
    hunting += w->targetDistance() < static_cast<float>(w->distance);
  }
  state.counters["walkers"] = made;
  state.counters["active"] = active;
  state.counters["hunting"] = hunting;
  state.counters["physics_mean_ms"] = bench::mean(clock.physics);
  state.counters["logic_mean_ms"] = bench::mean(clock.logic);
  bench::reportPhases(state, clock, engine);
}
BENCHMARK(BM_WalkersHunting)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
