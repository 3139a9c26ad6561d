// The work of one stage load in the play scene (save the progress, sweep the old stage's
// objects, destroy it, build the new one from its Tiled map, set the ranges), without the fixed
// waits and fades: the frame in which the new stage appears, for a 200 × 60-tile map with 100
// placed objects and a hundred enemies and shots to sweep. BM_PlayStageLoad: a load of one of the
// game's own stages (its argument: the stage's number in the play list) from SetStage to the
// end of its fade-in, timed as its worst frame ("worst_frame_cpu_ms": that frame's processor
// time), with "frames" the frames that did any of the load's work.
//   scripts/bench  (or build/bench/bench_stage_load_bench)
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench/HeadlessGame.h"
#include "engine/app/App.h"
#include "engine/app/TiledStage.h"
#include "engine/core/StartupTimes.h"
#include "engine/data/TiledMap.h"
#include "game/flow/StageManager.h"

namespace {

constexpr int kWidth = 200, kHeight = 60, kPlaced = 100;

// Hilly ground (meadow top and fill tiles) over the lower rows, a row of one-way planks, and
// crates placed along the way.
std::string bigMap(const std::filesystem::path& tileset) {
  std::string ground, planks;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int surface = kHeight - 12 - (x / 10) % 4;
      ground += std::to_string(y == surface ? 1 : y > surface ? 4 : 0) + (y * kWidth + x + 1 < kWidth * kHeight ? "," : "");
      planks += std::to_string(y == kHeight - 20 && x % 12 < 4 ? 8 : 0) + (y * kWidth + x + 1 < kWidth * kHeight ? "," : "");
    }
  }
  std::string objects;
  for (int i = 0; i < kPlaced; ++i) {
    objects += std::string(i ? "," : "") + "{\"id\": " + std::to_string(i + 1) + ", \"type\": \"SandboxCrate\", \"x\": " +
               std::to_string(16 * (2 + i * 2)) + ", \"y\": " + std::to_string(16 * 20) + ", \"width\": 16, \"height\": 16}";
  }
  auto layer = [](const char* name, const std::string& data, const char* collision) {
    return std::string("{\"type\": \"tilelayer\", \"name\": \"") + name + "\", \"width\": " + std::to_string(kWidth) +
           ", \"height\": " + std::to_string(kHeight) + ", \"properties\": [{\"name\": \"collision\", \"type\": \"string\", " +
           "\"value\": \"" + collision + "\"}], \"data\": [" + data + "]}";
  };
  return "{\"width\": " + std::to_string(kWidth) + ", \"height\": " + std::to_string(kHeight) +
         ", \"tilewidth\": 16, \"tileheight\": 16, \"orientation\": \"orthogonal\", \"tilesets\": [{\"firstgid\": 1, \"source\": \"" +
         tileset.string() + "\"}], \"layers\": [" + layer("ground", ground, "solid") + ", " + layer("planks", planks, "oneway") +
         ", {\"type\": \"objectgroup\", \"name\": \"objects\", \"objects\": [" + objects + "]}]}";
}

void BM_StageLoad(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  if (!game.started) {
    state.SkipWithError("the game did not start");
    return;
  }
  eng::Engine& engine = game.engine();
  const auto mapFile = game.dir.path() / "big.tmj";
  std::ofstream(mapFile) << bigMap(eng::App::findAssetsRoot() / "stages" / "meadow.tsj");
  static std::optional<eng::TiledMap> map = eng::loadTiledMap(mapFile);
  engine.defineTemplate("BenchStage", [](eng::Engine& e, eng::GameObject* parent) {
    eng::GameObject* root = e.createObject("BenchStage", parent);
    root->addComponent<eng::TiledStage>()->build(*map);
    return root;
  });
  static game::StageData stage{"Bench", {"Bench", "Bench"}, nullptr, {{"BenchStage", {0, -40}, {200, 20}}}};
  static game::Stages list{{&stage}};
  engine.step(0);
  game::StageManager* manager = game::StageManager::Instance(engine);
  manager->stages = game::AssetRef<game::Stages>::of("bench", &list);

  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 100; ++i) engine.createObject("enemy shot")->setLayer(10);
    manager->SetStage(0, false);
    eng::ObjectRef before = manager->currentlyStage;
    double loadSeconds = 0;
    for (int frame = 0; frame < 200 && loadSeconds == 0; ++frame) {
      auto begin = std::chrono::steady_clock::now();
      engine.step(0);
      std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
      if (manager->currentlyStage && !(manager->currentlyStage == before)) loadSeconds = took.count();
    }
    state.SetIterationTime(loadSeconds);
    state.ResumeTiming();
  }
  int crates = 0;
  engine.forEachObject([&crates](eng::GameObject& o) { crates += o.name() == "SandboxCrate"; });
  state.counters["placed"] = crates;
}
BENCHMARK(BM_StageLoad)->UseManualTime()->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_PlayStageLoad(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  if (!game.playerPastFadeIn()) {
    state.SkipWithError("the game did not start");
    return;
  }
  eng::Engine& engine = game.engine();
  game::StageManager* manager = game::StageManager::Instance(engine);
  const int stage = static_cast<int>(state.range(0));
  constexpr int kLoadFrames = 120;  // past the half-second wait and the fade-in
  double worstCpu = 0;
  for (auto _ : state) {
    manager->SetStage(stage, false);
    eng::StartupSpan worst;
    for (int frame = 0; frame < kLoadFrames; ++frame) {
      const eng::SpanClock clock;
      engine.step(0);
      const eng::StartupSpan took = clock.elapsed();
      if (took.milliseconds > worst.milliseconds) worst = took;
    }
    if (manager->currentStage() != stage) {
      state.SkipWithError("the stage did not load");
      return;
    }
    worstCpu = std::max(worstCpu, worst.cpuMilliseconds);
    state.SetIterationTime(worst.milliseconds / 1000);
  }
  state.counters["worst_frame_cpu_ms"] = worstCpu;
}
BENCHMARK(BM_PlayStageLoad)->Arg(3)->Arg(9)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
