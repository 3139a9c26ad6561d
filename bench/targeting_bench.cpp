// The nearest-target search of one busy frame: 300 hunters (enemies, weapons) each asking for
// the nearest of 300 tagged objects, among 1,000 other objects of the scene.
//   build/bench/bench_targeting_bench --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"

namespace {

constexpr int kHunters = 300, kTargets = 300, kOthers = 1000;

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
  for (int i = 0; i < kHunters; ++i) hunters.push_back(place("hunter", "Player"));
  for (int i = 0; i < state.range(0); ++i) place("target", "Enemy");
  for (int i = 0; i < kOthers; ++i) place("shot", "PlayerBullet");
  engine.step(0);

  for (auto _ : state) {
    for (eng::GameObject* hunter : hunters) benchmark::DoNotOptimize(game::CommonClass::Search_Target(hunter, "Enemy"));
  }
  state.counters["searches_per_frame"] = kHunters;
  state.counters["ns_per_candidate"] = benchmark::Counter(
      static_cast<double>(kHunters) * static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_SearchTargetFrame)->Arg(kTargets)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
