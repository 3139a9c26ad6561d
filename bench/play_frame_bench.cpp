// One frame of the play scene "inGame", headless as `--headless` runs it: the stage loaded, the
// knight standing at the start, enemies about. drawn:0 is a run without a screenshot (nothing
// is drawn); drawn:1 draws every frame in SDL's software renderer, as a screenshot per frame
// would. The counter "drawnFrames" shows how many frames the renderer really drew, and
// "gather_ms" the mean time of a drawn frame spent gathering quads (tilemaps, sprites, text)
// before SDL rasterises them.
//   build/bench/bench_play_frame_bench
#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"

namespace {

void BM_PlayFrame(benchmark::State& state) {
  bench::HeadlessGame game("inGame", state.range(0) != 0);
  if (!game.started) {
    state.SkipWithError("the game did not start");
    return;
  }
  eng::Engine& engine = game.engine();
  for (int i = 0; i < 180; ++i) engine.step(0);  // past the stage's fade-in
  const eng::Renderer& renderer = game.app->renderer();
  const auto before = renderer.framesDrawn();
  double gather = 0;
  for (auto _ : state) {
    engine.step(0);
    gather += renderer.stats().gatherMilliseconds;
  }
  const auto drawn = static_cast<double>(renderer.framesDrawn() - before);
  state.counters["drawnFrames"] = drawn;
  state.counters["gather_ms"] = drawn > 0 ? gather / drawn : 0;
  int objects = 0, active = 0;
  engine.forEachObject([&](eng::GameObject& o) {
    ++objects;
    active += o.activeInHierarchy();
  });
  state.counters["objects"] = objects;
  state.counters["active"] = active;
  state.SetLabel(engine.scene().name());
}
BENCHMARK(BM_PlayFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
