// The floating numbers of a busy fight: 500 hits a second spread over 50 cells (a 10 × 5 grid
// of 2 × 2 unit cells), through the game's own DamagePopUp and text template, at 60 frames a
// second. One iteration is one frame: the hits of that frame plus the engine's step, with the
// time the renderer spends gathering the numbers' quads as a counter (SDL's rasteriser aside).
//   build/bench/bench_popup_bench
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "game/combat/DamagePopUp.h"
#include "game/combat/PopText.h"
#include "game/core/GameSetup.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kHitsPerSecond = 500, kFramesPerSecond = 60;
constexpr int kColumns = 10, kRows = 5;

struct Fight {
  eng::testing::TempDir dir{"orbit-popup-bench"};
  std::unique_ptr<eng::App> app;
  game::DamagePopUp* popUps = nullptr;
  long frame = 0;

  explicit Fight(bool draw) {
    eng::AppOptions options;
    options.headless = true;
    options.fixedDt = 1.0 / kFramesPerSecond;
    options.seed = 5;
    options.dataDir = dir.path();
    eng::GameSetup setup = game::gameSetup();
    setup.bootScene.clear();
    app = std::make_unique<eng::App>(std::move(options), std::move(setup));
    app->start();
    app->renderer().setDrawEveryFrame(draw);
    eng::Engine& engine = app->engine();
    eng::GameObject* camera = engine.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->setPosition({kColumns, kRows});
    camera->addComponent<eng::Camera>()->halfHeight = 9;
    popUps = engine.createObject("DamagePopUp")->addComponent<game::DamagePopUp>();
    for (int i = 0; i < 3 * kFramesPerSecond; ++i) step();  // numbers merging and floating
  }

  void step() {
    eng::Random& random = app->engine().random();
    const long hits = kHitsPerSecond * (frame + 1) / kFramesPerSecond - kHitsPerSecond * frame / kFramesPerSecond;
    for (long i = 0; i < hits; ++i) {
      const int cell = random.range(0, kColumns * kRows);
      const eng::Vec2 at{2.0f * static_cast<float>(cell % kColumns) + random.range(-0.9f, 0.9f),
                         2.0f * static_cast<float>(cell / kColumns) + random.range(-0.9f, 0.9f)};
      popUps->SetPopUp(random.range(1, 40), random.range(0, 6), at, eng::Color::white());
    }
    app->engine().step(0);
    ++frame;
  }
};

void popUpFrames(benchmark::State& state, bool draw) {
  Fight fight(draw);
  double gather = 0;
  for (auto _ : state) {
    fight.step();
    gather += fight.app->renderer().stats().gatherMilliseconds;
  }
  state.counters["numbers"] = static_cast<double>(fight.app->engine().findObjectsOfType<game::PopText>().size());
  if (draw) state.counters["gather_ms"] = gather / static_cast<double>(state.iterations());
}

void BM_PopUpFrame(benchmark::State& state) { popUpFrames(state, false); }
void BM_PopUpFrameDrawn(benchmark::State& state) { popUpFrames(state, true); }
BENCHMARK(BM_PopUpFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PopUpFrameDrawn)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
