// The nearest-target searches of one busy frame: every hunter (enemies, weapons) asks for the
// nearest of the tagged objects, among 1,000 other objects of the scene. Each iteration is one
// frame: the engine steps (untimed) so the search's per-frame index is rebuilt inside the timing.
//   build/bench/bench_targeting_bench
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"

namespace {

constexpr int kOthers = 1000;

/// range(0) hunters over range(1) targets, scattered over a stage of 400 × 15 units.
void BM_SearchTargetFrame(benchmark::State& state) {
  eng::Engine engine;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(0, 400), y(0, 15);
  auto place = [&](const char* name, const char* tag) {
    eng::GameObject* o = engine.createObject(name);
    o->setTag(tag);
    o->setPosition({x(rng), y(rng)});
    return o;
  };
  std::vector<eng::GameObject*> hunters;
  for (int i = 0; i < state.range(0); ++i) hunters.push_back(place("hunter", "Player"));
  for (int i = 0; i < state.range(1); ++i) place("target", "Enemy");
  for (int i = 0; i < kOthers; ++i) place("shot", "PlayerBullet");
  engine.step(0);

  for (auto _ : state) {
    state.PauseTiming();
    engine.step(0);
    state.ResumeTiming();
    for (eng::GameObject* hunter : hunters) benchmark::DoNotOptimize(game::CommonClass::Search_Target(hunter, "Enemy"));
  }
  state.counters["searches_per_frame"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SearchTargetFrame)
    ->Args({300, 300})
    ->Args({1000, 1000})
    ->Args({3000, 3000})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
