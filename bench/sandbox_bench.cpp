// A whole frame of a busy sandbox scene (physics, contacts, components, sequences, UI), run
// headless through the same App as the game; with and without drawing in SDL's software
// renderer (a window draws on the GPU instead).
//   scripts/bench  (or build/bench/bench_sandbox_bench)
#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/app/SandboxControls.h"
#include "engine/physics/Rigidbody.h"

namespace {

void BM_SandboxFrame(benchmark::State& state) {
  bench::HeadlessGame game("sandbox", state.range(0) != 0);
  if (!game.started) {
    state.SkipWithError("the sandbox did not start");
    return;
  }
  eng::App& app = *game.app;
  app.engine().step(0);  // the scene opens at the end of the first frame
  auto* controls = app.engine().find("Controls")->getComponent<eng::SandboxControls>();
  for (int i = 0; i < 200; ++i) controls->Spawn();  // a busy scene: 200 crates falling and piling up
  for (auto _ : state) app.engine().step(0);
  state.counters["bodies"] = static_cast<double>(app.engine().findObjectsOfType<eng::Rigidbody>().size());
}
BENCHMARK(BM_SandboxFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
