// A whole bot run headless with a fixed frame time, from an empty store: the hub, every stage
// and back to the hub. Counters: "worst_frame_ms", the slowest frame's own work (one
// Engine::step: input, physics, updates, the bot); "mean_frame_ms"; "speedup", game time over
// wall time (at least 100 wanted); "worst_play_frame_ms", the slowest frame that opened no scene
// and placed no stage (nor came within a few frames after), and its number ("worst_play_frame") (those loads have their own benchmark, stage_load_bench); "frames" and
// "signs" used, to see that the run was whole.
//   build/bench/bench_bot_run_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/HeadlessGame.h"
#include "game/core/RunTally.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"

namespace {

constexpr int kMostFrames = 20000;
constexpr int kStages = 3;  // signs used when the run is back in the hub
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
      options.seed = 3;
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
    double worst = 0, worstPlay = 0, total = 0;
    int worstPlayFrame = 0, framesSinceLoad = 0;
    int frames = 0;
    while (frames < kMostFrames && !(tally.signsUsed >= kStages && engine.scene().name() == game::Scenes::Hub)) {
      const Place before = placeOf(engine);
      const auto start = std::chrono::steady_clock::now();
      engine.step(0);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, ms);
      // A scene opens over a few frames (prepared, then built, then its stage placed).
      framesSinceLoad = placeOf(engine) == before ? framesSinceLoad + 1 : 0;
      if (framesSinceLoad > kLoadFrames && ms > worstPlay) {
        worstPlay = ms;
        worstPlayFrame = frames;
      }
      total += ms;
      ++frames;
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_play_frame_ms"] = worstPlay;
    state.counters["worst_play_frame"] = worstPlayFrame;
    state.counters["mean_frame_ms"] = total / frames;
    state.counters["speedup"] = engine.time().time() * 1000 / total;
    state.counters["frames"] = frames;
    state.counters["signs"] = tally.signsUsed;
  }
}
BENCHMARK(BM_BotRun)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
