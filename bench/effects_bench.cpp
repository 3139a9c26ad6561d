// Twelve of the game's effect weapons (the catalogued ones that carry an additional effect, in
// turn) orbiting the knight on the first play stage against 200 of the game's walking enemies:
// headless, one frame per iteration. Chains of lightning, explosions, rings of shots, thrown
// fangs, poison and summoned allies all run as the catalogue makes them. The enemies are given
// hit points enough to last the run, and the knight's health is topped up each frame (so the
// counter-attacking shield strikes when he is hurt). Counters give the median and 99th-percentile
// frame (targets 2 ms and 4 ms), the median split into the physics steps (of which the contact
// calls) and the logic after them, the allies and player shots alive, and how many of the crowd were hurt.
//   build/bench/bench_effects_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/Arsenal.h"
#include "bench/Crowd.h"
#include "bench/HeadlessGame.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/SetPoison.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/weapons/effects/ChainLightning.h"
#include "game/weapons/effects/CircleEffects.h"
#include "game/weapons/effects/EffectShooters.h"
#include "game/weapons/effects/Spawns.h"
#include "game/weapons/effects/Triggers.h"

namespace {

constexpr int kEnemies = 200;
constexpr int kEnemyHitPoints = 1000000;
constexpr std::size_t kWeapons = 12;

/// Whether the weapon's own object carries an additional effect.
bool hasEffect(const eng::GameObject& weapon) {
  return weapon.getComponent<game::ChainLightning>() || weapon.getComponent<game::CircleEffect>() ||
         weapon.getComponent<game::ShootProjectileAround>() || weapon.getComponent<game::ShootToTarget>() ||
         weapon.getComponent<game::SummonAllies>() || weapon.getComponent<game::InstantiateByAdditional>() ||
         weapon.getComponent<game::SetPoison_Additional>() || weapon.getComponent<game::AdditionalByTime>() ||
         weapon.getComponent<game::CounterwithAdditional>();
}

/// The catalogued effect weapons, repeated in turn to fill twelve slots; empty when there is none.
std::vector<std::string> chooseWeapons(eng::Engine& engine) {
  std::vector<std::string> effectWeapons;
  bench::lookAtCatalogue(engine, [&](const std::string& name, eng::GameObject& weapon) {
    if (hasEffect(weapon)) effectWeapons.push_back(name);
  });
  std::vector<std::string> loadout;
  for (std::size_t i = 0; !effectWeapons.empty() && loadout.size() < kWeapons; ++i)
    loadout.push_back(effectWeapons[i % effectWeapons.size()]);
  return loadout;
}

/// How many of the crowd have been hurt so far: the effects reach the crowd, not just the air.
int countHurt(const eng::Engine& engine) {
  int hurt = 0;
  for (const game::EnemyHealth* health : engine.findObjectsOfType<game::EnemyHealth>()) hurt += health->GetHP() < health->max;
  return hurt;
}

int countTagged(const eng::Engine& engine, const char* tag) {
  int alive = 0;
  engine.forEachWithTag(tag, [&](const eng::GameObject&) { ++alive; });
  return alive;
}

void BM_EffectWeaponsAgainstCrowd(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  eng::GameObject* player = game.playerPastFadeIn();
  eng::Engine& engine = game.engine();
  eng::GameObject* unit = player ? player->findChild("Unit") : nullptr;
  if (!unit) {
    state.SkipWithError("the game did not start with a player and a weapon unit");
    return;
  }
  const std::vector<std::string> loadout = chooseWeapons(engine);
  if (loadout.empty()) {
    state.SkipWithError("the catalogue has no effect weapon");
    return;
  }
  const int weapons = bench::equipUnit(engine, *unit, loadout);
  const int enemies = bench::spawnWalkers(engine, player->position(), kEnemies, 15, [](eng::GameObject& made) {
    if (auto* health = made.getComponent<game::EnemyHealth>()) health->max = kEnemyHitPoints;
  });
  for (int i = 0; i < 600; ++i) {  // they land and close in; the effects build up to their steady state
    game::PlayerHealth_Status::MAXING();
    engine.step(0);
  }
  auto& clock = engine.addSystem(std::make_unique<bench::PhaseClock>(engine.get<eng::PhysicsWorld>()));
  std::vector<double> allies, shots;

  for (auto _ : state) {
    state.PauseTiming();
    game::PlayerHealth_Status::MAXING();
    allies.push_back(countTagged(engine, "Ally"));
    shots.push_back(countTagged(engine, "PlayerBullet"));
    state.ResumeTiming();
    engine.step(0);
  }

  state.counters["weapons"] = weapons;
  state.counters["enemies"] = enemies;
  state.counters["hurt"] = countHurt(engine);
  state.counters["allies"] = bench::median(allies);
  state.counters["shots"] = bench::median(shots);
  state.counters["frame_ms"] = bench::median(clock.frame);
  state.counters["p99_ms"] = bench::percentile(clock.frame, 0.99);
  state.counters["physics_ms"] = bench::median(clock.physics);
  state.counters["contacts_ms"] = bench::median(clock.contacts);
  state.counters["logic_ms"] = bench::median(clock.logic);
}
BENCHMARK(BM_EffectWeaponsAgainstCrowd)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
