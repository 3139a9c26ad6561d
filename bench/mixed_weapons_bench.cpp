// Twelve of the game's weapons, three of each of swords, axes, bows and guns, orbiting the knight
// on its weapon unit on the first play stage, against 200 of the game's walking enemies, with the
// shots in flight topped up to 1,000 each frame: headless, one frame per iteration. The weapons
// pick their nearest targets, strike, lob and fire; the extra shots are the ranged weapons' own
// projectiles that do not lodge, fired from the knight at enemies of the crowd, so shots bounce,
// pass through scenery, home and fall as the catalogue makes them (the bows' own arrows stick). The enemies are given hit points enough to last the run, and
// the knight's health is topped up each frame, so crowd and carrier stay whole. Counters give the
// median and 99th-percentile frame (targets 2 ms and 4 ms), the median split into the physics
// steps (of which the contact calls) and the logic after them, and the shots alive.
//   build/bench/bench_mixed_weapons_bench
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/Arsenal.h"
#include "bench/Crowd.h"
#include "bench/HeadlessGame.h"
#include "game/combat/EnemyHealth.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/weapons/Axe.h"
#include "game/weapons/Bow.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Shots.h"
#include "game/weapons/Sword.h"

namespace {

constexpr int kEnemies = 200;
constexpr int kEnemyHitPoints = 1000000;
constexpr int kShots = 1000;
constexpr int kEachFamily = 3;

/// The weapons the unit carries and the projectiles its ranged ones fire.
struct Loadout {
  std::vector<std::string> weapons, projectiles;
};

/// Whether the shot lodges in what it hits. The extra shots leave such ones out: at a thousand
/// shots a frame, lodged arrows would pile up by the thousand, which no fight comes near.
bool sticks(eng::Engine& engine, const std::string& projectile) {
  eng::GameObject* probe = engine.instantiate(projectile, {0, -1000});
  const auto* shot = probe ? probe->getComponent<game::Projectile>() : nullptr;
  const bool lodges = shot && shot->stick;
  if (probe) engine.destroy(probe);
  return lodges;
}

/// Three catalogued swords, axes, bows and guns each, told apart by the component their template
/// makes; empty when the catalogue lacks one of the families.
Loadout chooseWeapons(eng::Engine& engine) {
  std::array<std::vector<std::string>, 4> families;
  Loadout loadout;
  bench::lookAtCatalogue(engine, [&](const std::string& name, eng::GameObject& weapon) {
    const int family = weapon.getComponent<game::Sword>() ? 0
                       : weapon.getComponent<game::Axe>() ? 1
                       : weapon.getComponent<game::Bow>() ? 2
                       : weapon.getComponent<game::Gun>() ? 3
                                                          : -1;
    if (family < 0 || families[family].size() >= kEachFamily) return;
    families[family].push_back(name);
    if (const auto* ranged = weapon.getComponent<game::RangedWeapon>(); ranged && !sticks(engine, ranged->projectile))
      loadout.projectiles.push_back(ranged->projectile);
  });
  for (const auto& family : families) {
    if (family.size() < kEachFamily) return {};
    loadout.weapons.insert(loadout.weapons.end(), family.begin(), family.end());
  }
  return loadout;
}

int shotsAlive(const eng::Engine& engine) {
  int alive = 0;
  engine.forEachWithTag("PlayerBullet", [&](const eng::GameObject&) { ++alive; });
  return alive;
}

/// Fires the ranged weapons' projectiles from the knight at enemies of the crowd until `kShots`
/// are in flight.
void topUpShots(eng::Engine& engine, const eng::GameObject& player, const Loadout& loadout, std::mt19937& rng) {
  const std::vector<game::EnemyHealth*> crowd = engine.findObjectsOfType<game::EnemyHealth>();
  if (crowd.empty() || loadout.projectiles.empty()) return;
  const game::BulletSide side = game::BulletSide::Of(player.layer());
  std::uniform_int_distribution<std::size_t> anyEnemy(0, crowd.size() - 1), anyShot(0, loadout.projectiles.size() - 1);
  for (int alive = shotsAlive(engine); alive < kShots; ++alive) {
    const eng::Vec2 target = crowd[anyEnemy(rng)]->gameObject().position();
    const eng::Vec2 muzzle = player.position() + eng::Vec2{0, 1};
    game::FireProjectile(engine, loadout.projectiles[anyShot(rng)], muzzle, 0, side, 0, target);
  }
}

void BM_MixedWeaponsAgainstCrowd(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  eng::GameObject* player = game.playerPastFadeIn();
  eng::Engine& engine = game.engine();
  eng::GameObject* unit = player ? player->findChild("Unit") : nullptr;
  if (!unit) {
    state.SkipWithError("the game did not start with a player and a weapon unit");
    return;
  }
  const Loadout loadout = chooseWeapons(engine);
  if (loadout.weapons.empty()) {
    state.SkipWithError("the catalogue lacks three swords, axes, bows or guns");
    return;
  }
  const int weapons = bench::equipUnit(engine, *unit, loadout.weapons);
  const int enemies = bench::spawnWalkers(engine, player->position(), kEnemies, 15, [](eng::GameObject& made) {
    if (auto* health = made.getComponent<game::EnemyHealth>()) health->max = kEnemyHitPoints;
  });
  std::mt19937 rng(11);
  for (int i = 0; i < 120; ++i) {  // they land and close in; the sky fills with shots
    topUpShots(engine, *player, loadout, rng);
    engine.step(0);
  }
  auto& clock = engine.addSystem(std::make_unique<bench::PhaseClock>(engine.get<eng::PhysicsWorld>()));
  std::vector<double> alive;

  for (auto _ : state) {
    state.PauseTiming();
    game::PlayerHealth_Status::MAXING();
    topUpShots(engine, *player, loadout, rng);
    alive.push_back(shotsAlive(engine));
    state.ResumeTiming();
    engine.step(0);
  }

  state.counters["weapons"] = weapons;
  state.counters["enemies"] = enemies;
  state.counters["shots"] = bench::median(alive);
  bench::reportPhases(state, clock, engine);
}
BENCHMARK(BM_MixedWeaponsAgainstCrowd)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
