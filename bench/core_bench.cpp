// The frame loop and the sequence scheduler under load.
//   scripts/bench  (or build/bench/bench_core_bench --benchmark_repetitions=5)
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

template <int N>
struct Trivial : eng::Component {
  int ticks = 0;
  void update() override { ++ticks; }
};

// 5,000 objects with three trivial components each: 15,000 per-frame calls a frame.
void BM_FrameLoop(benchmark::State& state) {
  eng::EngineConfig config;
  config.fixedFrameTime = 1.0 / 60.0;
  eng::Engine engine(config);
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    eng::GameObject* o = engine.createObject("o");
    o->addComponent<Trivial<0>>();
    o->addComponent<Trivial<1>>();
    o->addComponent<Trivial<2>>();
  }
  engine.step(0);  // first frame runs the start calls
  for (auto _ : state) engine.step(0);
  const double calls = objects * 3.0;
  state.counters["calls_per_frame"] = calls;
  state.counters["ns_per_call"] =
      benchmark::Counter(calls * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                         benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_FrameLoop)->Arg(5000)->Unit(benchmark::kMicrosecond);

struct Waiter : eng::Component {
  eng::Sequence loop() {
    for (;;) co_await eng::nextFrame();
  }
};

// 10,000 live sequences, each waiting one frame: the cost of resuming all of them.
void BM_ResumeSequences(benchmark::State& state) {
  eng::Engine engine;
  const int count = static_cast<int>(state.range(0));
  eng::GameObject* o = engine.createObject("host");
  for (int i = 0; i < count; ++i) {
    auto* w = o->addComponent<Waiter>();
    w->startSequence(w->loop());
  }
  std::uint64_t frame = 1;
  for (auto _ : state) engine.scheduler().tick(0, ++frame);
  state.counters["sequences"] = static_cast<double>(engine.scheduler().liveCount());
}
BENCHMARK(BM_ResumeSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
