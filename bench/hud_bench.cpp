// What the health bar and the resistance display add to a frame of the play scene "inGame": the
// same frame with the displays on screen (hud:1) and switched off (hud:0), without drawing
// (drawn:0, as `--headless` runs) and drawing every frame in SDL's software renderer (drawn:1).
// Health and resistances are still, as in most frames, so the displays write no text and lay
// none out. hurt:1 changes the health every frame, the displays' worst case. The knight is kept
// alive (health never 0) and each run is 3,000 frames, so every frame measured is a play frame.
//   build/bench/bench_hud_bench
#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "game/player/PlayerHealthStatus.h"

namespace {

void BM_PlayFrameWithDisplays(benchmark::State& state) {
  const bool hud = state.range(0) != 0, drawn = state.range(1) != 0, hurt = state.range(2) != 0;
  bench::HeadlessGame game("inGame", drawn);
  if (!game.playerPastFadeIn()) {
    state.SkipWithError("the game did not start");
    return;
  }
  eng::Engine& engine = game.engine();
  eng::GameObject* canvas = engine.find("Canvas");
  eng::GameObject* displays = canvas ? canvas->findChild("PlayHud") : nullptr;
  if (!displays) {
    state.SkipWithError("no PlayHud on the canvas");
    return;
  }
  displays->setActive(hud);
  int frame = 0;
  const int full = game::PlayerHealth_Status::Max();
  for (auto _ : state) {
    game::PlayerHealth_Status::Hp(hurt ? 50 + (++frame % 50) : full);
    engine.step(0);
  }
  if (engine.scene().name() != "inGame") state.SkipWithError("the play scene was left");
  state.SetLabel(hud ? "displays on" : "displays off");
}
BENCHMARK(BM_PlayFrameWithDisplays)
    ->ArgNames({"hud", "drawn", "hurt"})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({1, 0, 1})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
