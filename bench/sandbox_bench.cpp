// A whole frame of a busy sandbox scene (physics, contacts, components, sequences, UI), run
// headless through the same App as the game; with and without drawing in SDL's software
// renderer (a window draws on the GPU instead).
//   scripts/bench  (or build/bench/bench_sandbox_bench)
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "engine/app/SandboxControls.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameSetup.h"
#include "tests/support/TempDir.h"

namespace {

void BM_SandboxFrame(benchmark::State& state) {
  eng::testing::TempDir dir("orbit-bench");
  eng::AppOptions options;
  options.headless = true;
  options.fixedDt = 1.0 / 60.0;
  options.seed = 1;
  options.dataDir = dir.path();
  options.scene = "sandbox";
  eng::App app(options, game::gameSetup());
  if (!app.start()) {
    state.SkipWithError("the sandbox did not start");
    return;
  }
  app.renderer().setDrawEveryFrame(state.range(0) != 0);
  app.engine().step(0);  // the scene opens at the end of the first frame
  auto* controls = app.engine().find("Controls")->getComponent<eng::SandboxControls>();
  for (int i = 0; i < 200; ++i) controls->Spawn();  // a busy scene: 200 crates falling and piling up
  for (auto _ : state) app.engine().step(0);
  state.counters["bodies"] = static_cast<double>(app.engine().findObjectsOfType<eng::Rigidbody>().size());
}
BENCHMARK(BM_SandboxFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
