// The world's presentation. Shading: SetTileShadow's whole pass over a 200 × 60 tilemap that is
// mostly solid ground (a ragged surface, pits, tunnels and ledges) with the default length 6;
// the target is at most 5 ms. Backdrop: one frame of the weather, cloud and parallax modules
// (WeatherScript, its rain emitter and the camera follower) in rain with clouds in all three
// depths, on the real first stage, and whole frames of that stage with and without the backdrop;
// the target is at most 0.05 ms a frame.
//   build/bench/bench_world_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/HeadlessGame.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Tilemap.h"
#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"
#include "game/world/CloudScript.h"
#include "game/world/FollowingtoCamera.h"
#include "game/world/TileShading.h"
#include "game/world/WeatherScript.h"

namespace {

void solidHeavy(eng::Tilemap& map) {
  auto ground = std::make_shared<eng::Tile>("ground");
  eng::Random random(5);
  for (int x = 0; x < 200; ++x) {
    const int top = 44 + static_cast<int>(6 * std::sin(x / 9.0)) + random.range(0, 3);
    for (int y = 0; y < top; ++y) map.setTile({x, y}, ground);
    if (x % 23 < 3) for (int y = top - 8; y < top; ++y) map.setTile({x, y}, nullptr);  // pits
    if (x % 31 < 6) map.setTile({x, 56}, ground);                                        // ledges
  }
  for (int i = 0; i < 40; ++i) {  // tunnels
    const int x = random.range(0, 190), y = random.range(3, 35);
    for (int dx = 0; dx < 10; ++dx)
      for (int dy = 0; dy < 2; ++dy) map.setTile({x + dx, y + dy}, nullptr);
  }
}

void BM_SetTileShadow(benchmark::State& state) {
  eng::Engine engine;
  auto& map = *engine.createObject("ground")->addComponent<eng::Tilemap>();
  solidHeavy(map);
  for (auto _ : state) game::shadeTilemap(map, {6, 0.02f, 1}, 1);
  state.counters["tiles"] = static_cast<double>(map.tileCount());
}
BENCHMARK(BM_SetTileShadow)->Unit(benchmark::kMillisecond);

// The first stage in rain, with rain at full strength and clouds under way.
struct RainyStage {
  bench::HeadlessGame headless{"Boot"};
  game::WeatherScript* weather = nullptr;
  RainyStage() {
    headless.engine().get<eng::Store>()->setInt(game::SaveKeys::WeatherStatus, 4);
    headless.engine().loadScene("inGame");
    headless.playerPastFadeIn();
    for (int i = 0; i < 600; ++i) headless.engine().step(0);
    weather = headless.engine().findObjectOfType<game::WeatherScript>();
  }
  /// Takes the backdrop and its clouds away, for a frame without them.
  void removeBackdrop() {
    weather->gameObject().setActive(false);
    for (auto* cloud : headless.engine().findObjectsOfType<game::CloudScript>()) headless.engine().destroy(&cloud->gameObject());
    headless.engine().step(0);
  }
};

// The weather, rain and parallax modules alone, called as the frame calls them.
void BM_BackdropModules(benchmark::State& state) {
  RainyStage stage;
  auto* follower = stage.headless.engine().findObjectOfType<game::FollowingtoCamera>();
  if (stage.weather == nullptr || follower == nullptr || stage.weather->rain.particle == nullptr) {
    state.SkipWithError("no backdrop in the first stage");
    return;
  }
  eng::ParticleSystem& rain = *stage.weather->rain.particle;
  for (auto _ : state) {
    follower->update();
    stage.weather->update();
    rain.simulate(1.0f / 60);
  }
  state.counters["particles"] = rain.particleCount();
}
BENCHMARK(BM_BackdropModules)->Unit(benchmark::kMicrosecond);

// Whole frames of the rainy stage with and without the backdrop: the difference is everything
// the backdrop costs a frame, the clouds' drift included.
void BM_StageFrame(benchmark::State& state) {
  RainyStage stage;
  if (stage.weather == nullptr) {
    state.SkipWithError("no backdrop in the first stage");
    return;
  }
  const auto clouds = stage.headless.engine().findObjectsOfType<game::CloudScript>().size();
  if (state.range(0) == 0) stage.removeBackdrop();
  for (auto _ : state) stage.headless.engine().step(0);
  state.counters["clouds"] = state.range(0) == 0 ? 0.0 : static_cast<double>(clouds);
}
BENCHMARK(BM_StageFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
