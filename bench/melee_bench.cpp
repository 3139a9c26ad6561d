// The game's twelve melee weapons (five swords, three axes, two blows, two shields) orbiting the
// knight on its weapon unit, on the first play stage, against 200 of the game's walking enemies
// spread over the view, headless: one frame per iteration. Every weapon finds its nearest target each frame; swords
// and axes cast their ray, blows take their contacts, shields sense, tick and cut, and the hits
// roll damage, push and pop numbers. The enemies are given hit points enough to last the run, so
// the crowd stays whole. crowding:0 leaves them their own hunting reach, so the near ones close
// in and the rest wander; crowding:1 makes all of them hunt from anywhere in the view, so the
// whole crowd piles onto the knight (the heaviest case: every strike hurts scores of colliders).
// Counters give the median and 99th-percentile frame (targets 1.5 ms and 3 ms), the median split
// into the physics steps and the logic after them, and the damage dealt per second.
//   build/bench/bench_melee_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>
#include <memory>

#include "bench/Arsenal.h"
#include "bench/Crowd.h"
#include "bench/HeadlessGame.h"
#include "game/combat/EnemyHealth.h"
#include "game/enemies/Walker.h"

namespace {

constexpr int kEnemies = 200;
constexpr int kEnemyHitPoints = 1000000;

// The game's melee weapons: five swords, three axes, two blows, two shields.
const std::vector<std::string> kWeapons = {
    "Bronze Sword", "Hand Axe",    "Morning Star", "Round Shield", "Ember Blade",  "Grave Axe",
    "Spark Mace",   "Bubble Shield", "Venom Rapier", "Tide Cleaver", "Electric Knife", "Knight's Greatsword"};

/// The damage the crowd has taken so far.
double damageTaken(eng::Engine& engine) {
  double taken = 0;
  for (const game::EnemyHealth* health : engine.findObjectsOfType<game::EnemyHealth>())
    taken += health->max - health->hp;
  return taken;
}

void BM_MeleeAgainstCrowd(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  eng::GameObject* player = game.playerPastFadeIn();
  eng::Engine& engine = game.engine();
  eng::GameObject* unit = player ? player->findChild("Unit") : nullptr;
  if (!unit) {
    state.SkipWithError("the game did not start with a player and a weapon unit");
    return;
  }
  const int weapons = bench::equipUnit(engine, *unit, kWeapons);
  if (weapons != static_cast<int>(kWeapons.size())) {
    state.SkipWithError("the weapon unit did not take the twelve weapons");
    return;
  }
  const bool crowding = state.range(0) != 0;
  const int enemies = bench::spawnWalkers(engine, player->position(), kEnemies, 15, [crowding](eng::GameObject& made) {
    if (auto* walker = made.getComponent<game::Walker>(); walker && crowding) walker->distance = 30;
    if (auto* health = made.getComponent<game::EnemyHealth>()) health->max = kEnemyHitPoints;
  });
  for (int i = 0; i < 120; ++i) engine.step(0);  // they land and close in
  auto& clock = engine.addSystem(std::make_unique<bench::PhaseClock>());
  const double takenBefore = damageTaken(engine);
  const double startTime = engine.time().time();

  for (auto _ : state) engine.step(0);

  const double seconds = engine.time().time() - startTime;
  state.counters["weapons"] = weapons;
  state.counters["enemies"] = enemies;
  state.counters["alive"] = static_cast<double>(engine.findObjectsOfType<game::EnemyHealth>().size());
  state.counters["damage_per_s"] = seconds > 0 ? (damageTaken(engine) - takenBefore) / seconds : 0;
  bench::reportPhases(state, clock, engine);
}
BENCHMARK(BM_MeleeAgainstCrowd)->ArgName("crowding")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
