// 300 walking enemies (the game's eight templates, two of each kind) hunting the knight on
// the first play stage, headless: one frame per iteration. Counters give the median frame, and
// its split into the physics steps (the walkers' physics-step calls and the physics world) and
// the logic after them (every update: the walkers' decisions, searches and platform rays, the
// rest of the game). The enemies are the game's own templates with a hunting radius wide enough
// for the whole view, all inside it so none is switched off.
//   build/bench/bench_walkers_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/Walker.h"

namespace {

constexpr int kWalkers = 300;

/// Times the parts of each frame: from its start to the end of its last physics step, and from
/// there to its end.
class PhaseClock : public eng::System {
 public:
  using Clock = std::chrono::steady_clock;
  void beginFrame() override { start_ = stepsEnd_ = Clock::now(); }
  void fixedStep(double) override { stepsEnd_ = Clock::now(); }
  void endFrame() override {
    const auto end = Clock::now();
    physics.push_back(ms(stepsEnd_ - start_));
    logic.push_back(ms(end - stepsEnd_));
    frame.push_back(ms(end - start_));
  }
  std::vector<double> physics, logic, frame;

 private:
  static double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
  Clock::time_point start_, stepsEnd_;
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

double mean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// Drops the walkers over the ground within fifteen units of the player (inside the view), all of a column apart.
int spawnWalkers(eng::Engine& engine, eng::Vec2 around) {
  // The game's own enemies, two of each kind, made to hunt from anywhere in the view.
  const std::array<const char*, 8> kinds = {"GreenSlime", "FrostSlime", "PondFrog",    "CaveImp",
                                            "GoblinScout", "FrostGoblin", "MeadowSnail", "StoneBeetle"};
  const auto hunt = [](eng::GameObject& made) {
    if (auto* walker = made.getComponent<game::Walker>()) walker->distance = 30;
  };
  const auto* physics = engine.get<eng::PhysicsWorld>();
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(around.x - 15, around.x + 15), lift(1, 6);
  int made = 0;
  for (int tries = 0; made < kWalkers && tries < 10 * kWalkers; ++tries) {
    const eng::Vec2 top{x(rng), around.y + 12};
    const auto ground = physics->raycast(top, {0, -1}, 30, eng::layerBit(0));
    if (!ground || ground->distance <= 0) continue;
    const eng::Vec2 at{top.x, std::min(ground->point.y + lift(rng), top.y - 1)};
    if (!physics->overlapPointAll(at, eng::layerBit(0)).empty()) continue;
    if (engine.instantiate(kinds[static_cast<std::size_t>(made) % kinds.size()], at, 0, nullptr, hunt)) ++made;
  }
  return made;
}

void BM_WalkersHunting(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  if (!game.started) {
    state.SkipWithError("the game did not start");
    return;
  }
  eng::Engine& engine = game.engine();
  for (int i = 0; i < 180; ++i) engine.step(0);  // past the stage's fade-in
  eng::GameObject* player = engine.findWithTag("Player");
  if (!player) {
    state.SkipWithError("no player");
    return;
  }
  const int made = spawnWalkers(engine, player->position());
  for (int i = 0; i < 120; ++i) engine.step(0);  // they land and close in
  auto& clock = engine.addSystem(std::make_unique<PhaseClock>());

  for (auto _ : state) engine.step(0);

  int active = 0, hunting = 0;
  for (game::Walker* w : engine.findObjectsOfType<game::Walker>()) {
    ++active;
    hunting += w->targetDistance() < static_cast<float>(w->distance);
  }
  state.counters["walkers"] = made;
  state.counters["active"] = active;
  state.counters["hunting"] = hunting;
  state.counters["frame_ms"] = median(clock.frame);
  state.counters["physics_ms"] = median(clock.physics);
  state.counters["logic_ms"] = median(clock.logic);
  state.counters["physics_mean_ms"] = mean(clock.physics);
  state.counters["logic_mean_ms"] = mean(clock.logic);
  state.SetLabel(engine.find("Stage1A") ? "Stage1A" : "Stage1B");
}
BENCHMARK(BM_WalkersHunting)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
