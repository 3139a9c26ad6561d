// The sapphire and the diamond at work on the first play stage, headless, with 300 of the game's
// walking enemies (every one with its drop routine) hunting the knight from anywhere in the view,
// so the crowd piles onto him and into the diamond's reach. Each frame the sapphire writes the
// drop bonus on every enemy; the diamond, while its countdown runs, only counts down, and once
// it has run out (every second with ten diamonds) casts its two circles (enemies, enemy shots)
// and strikes all it finds. The two powers are taken out of the frame and called on their own,
// timed, once a frame; beside them the loop times the diamond's two casts every frame, as if it
// looked each frame. The target is 0.2 ms for the sapphire and the two casts together.
// Counters: target_ms (sapphire + two casts, median), the powers' time per frame (median and
// 99th percentile: the strike frames), each part's median, the enemies in the diamond's reach,
// and the whole frame's median for scale.
//   build/bench/bench_jewels_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/Crowd.h"
#include "bench/HeadlessGame.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/EnemyHealth.h"
#include "game/enemies/Walker.h"
#include "game/items/DiamondScript.h"
#include "game/items/JewelPowers.h"
#include "game/items/JewelUnit.h"
#include "game/player/PlayerHealthStatus.h"

namespace {

constexpr int kEnemies = 300;
constexpr int kEnemyHitPoints = 1000000;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The knight neither dies nor loses a jewel, so the powers stay at work for the whole run.
void keepKnight(eng::Engine& engine) {
  game::PlayerHealth_Status::Hp(game::PlayerHealth_Status::Max());
  if (auto* unit = engine.findObjectOfType<game::JewelUnit>()) unit->lossrate = 0;
}

void BM_SapphireAndDiamond(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  eng::GameObject* player = game.playerPastFadeIn();
  eng::Engine& engine = game.engine();
  if (!player) {
    state.SkipWithError("the game did not start with a player");
    return;
  }
  keepKnight(engine);
  game::JewelUnit_Status::sapphire(10);
  game::JewelUnit_Status::diamond(10);
  const int made = bench::spawnWalkers(engine, player->position(), kEnemies, 15, [](eng::GameObject& enemy) {
    if (auto* walker = enemy.getComponent<game::Walker>()) walker->distance = 30;
    if (auto* health = enemy.getComponent<game::EnemyHealth>()) health->max = kEnemyHitPoints;
  });
  for (int i = 0; i < 180; ++i) {  // they land and close in; the jewels take their places
    keepKnight(engine);
    engine.step(0);
  }
  auto* sapphire = engine.findObjectOfType<game::SapphireScript>();
  auto* diamond = engine.findObjectOfType<game::DiamondScript>();
  if (!sapphire || !diamond) {
    state.SkipWithError("the jewels are not circling");
    return;
  }
  // The engine no longer calls them: the loop does, once a frame, timed.
  sapphire->setEnabled(false);
  diamond->setEnabled(false);
  auto& clock = engine.addSystem(std::make_unique<bench::PhaseClock>());

  const auto* physics = engine.get<eng::PhysicsWorld>();
  auto castBoth = [&] {
    const eng::Vec2 at = diamond->gameObject().position();
    return physics->circleCastAll(at, game::DiamondScript::kReach, {1, 0}, 0, eng::layerBit(7)).size() +
           physics->circleCastAll(at, game::DiamondScript::kReach, {1, 0}, 0, eng::layerBit(10)).size();
  };
  std::vector<double> both, sapphireMs, diamondMs, castsMs, target;
  std::size_t found = 0;
  for (auto _ : state) {
    keepKnight(engine);
    engine.step(0);
    const auto start = Clock::now();
    sapphire->update();
    const double first = msSince(start);
    const auto second = Clock::now();
    diamond->update();
    const double diamondTime = msSince(second);
    const auto third = Clock::now();
    found = castBoth();
    const double casts = msSince(third);
    sapphireMs.push_back(first);
    diamondMs.push_back(diamondTime);
    castsMs.push_back(casts);
    both.push_back(first + diamondTime);
    target.push_back(first + casts);
    state.SetIterationTime((first + casts) / 1000);
  }

  state.counters["enemies"] = made;
  state.counters["in_reach"] = static_cast<double>(found);
  state.counters["target_ms"] = bench::median(target);
  state.counters["target_p99_ms"] = bench::percentile(target, 0.99);
  state.counters["casts_ms"] = bench::median(castsMs);
  state.counters["powers_ms"] = bench::median(both);
  state.counters["powers_p99_ms"] = bench::percentile(both, 0.99);
  state.counters["sapphire_ms"] = bench::median(sapphireMs);
  state.counters["diamond_ms"] = bench::median(diamondMs);
  state.counters["frame_ms"] = bench::median(clock.frame);
}
BENCHMARK(BM_SapphireAndDiamond)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
