// A whole bot run headless with a fixed frame time, from an empty store: the hub, every stage
// and back to the hub. Counters: "worst_frame_ms", the slowest frame's own work (one
// Engine::step: input, physics, updates, the bot) and "worst_frame_cpu_ms" the most processor
// time one frame took (wall time also counts other processes on a busy machine); "worst_play_frame_ms" and "p99_play_frame_ms",
// the slowest and the 99th percentile of the frames that open no scene and place no stage, nor
// come within a few frames after (loads have their own benchmark, stage_load_bench), with the
// slowest one's number ("worst_play_frame"); "mean_frame_ms"; "speedup", game time over wall
// time (at least 100 wanted); "frames" and "signs" used, to see that the run was whole.
//   build/bench/bench_bot_run_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/Crowd.h"
#include "bench/HeadlessGame.h"
#include "engine/core/StartupTimes.h"
#include "game/core/RunTally.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"

namespace {

constexpr std::size_t kMostFrames = 90000;  // 1,500 s: seed 80's whole run takes about 1,164 s
constexpr int kStages = 10;  // signs used when the run is back in the hub: every stage
constexpr int kLoadFrames = 5;  // frames after a scene or stage change that count as its loading

/// The scene and the stage shown: a change means the frame loaded one.
struct Place {
  std::string scene;
  int stage = 0, variant = 0;
  bool operator==(const Place&) const = default;
};

Place placeOf(eng::Engine& engine) {
  const game::StageManager* manager = engine.findObjectOfType<game::StageManager>();
  return {engine.scene().name(), manager ? manager->currentStage() : -1, manager ? manager->currentVariant() : -1};
}

void BM_BotRun(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    bench::HeadlessGame game("Boot", false, [](eng::AppOptions& options) {
      options.seed = 80;
      options.fixedDt = 0.016666;
      options.bot = true;
    });
    state.ResumeTiming();
    if (!game.started) {
      state.SkipWithError("the game did not start");
      return;
    }
    eng::Engine& engine = game.engine();
    const game::RunTally& tally = *engine.get<game::RunTally>();
    std::vector<double> all, play;  // milliseconds a frame
    int worstPlayFrame = 0, framesSinceLoad = 0;
    double worstCpu = 0, worstPlay = 0;
    while (all.size() < kMostFrames && !(tally.signsUsed >= kStages && engine.scene().name() == game::Scenes::Hub)) {
      const Place before = placeOf(engine);
      // Processor time too: on a busy machine a frame's wall time also counts other processes.
      const eng::SpanClock clock;
      engine.step(0);
      const eng::StartupSpan span = clock.elapsed();
      const double ms = span.milliseconds;
      worstCpu = std::max(worstCpu, span.cpuMilliseconds);
      all.push_back(ms);
      // A scene opens over a few frames (prepared, then built, then its stage placed).
      framesSinceLoad = placeOf(engine) == before ? framesSinceLoad + 1 : 0;
      if (framesSinceLoad <= kLoadFrames) continue;
      if (ms > worstPlay) worstPlay = ms, worstPlayFrame = static_cast<int>(all.size());
      play.push_back(ms);
    }
    state.counters["worst_frame_ms"] = *std::max_element(all.begin(), all.end());
    state.counters["worst_frame_cpu_ms"] = worstCpu;
    state.counters["worst_play_frame_ms"] = worstPlay;
    state.counters["worst_play_frame"] = worstPlayFrame;
    state.counters["p99_play_frame_ms"] = bench::percentile(play, 0.99);
    state.counters["mean_frame_ms"] = bench::mean(all);
    state.counters["speedup"] = engine.time().time() * 1000 / (bench::mean(all) * static_cast<double>(all.size()));
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["signs"] = tally.signsUsed;
  }
}
BENCHMARK(BM_BotRun)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
