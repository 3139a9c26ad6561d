// 100 fliers, 50 botflies, 50 fish and 20 armed goblins with three weapons each (the game's own
// templates) hunting the knight on the first play stage, headless: one frame per iteration. Counters give the median frame and its split
// into the physics steps and the logic after them, and how many of each squad are still there.
// Every squad is a row of kSquads: its templates, its count, where it is put (in the air over
// the ground, or in a pool the benchmark lays around the knight) and how it is set to hunt from
// anywhere in the view; a crowd of other kinds is one more row. All are within the view, so
// none is switched off.
//   build/bench/bench_fliers_bench
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/Crowd.h"
#include "bench/HeadlessGame.h"
#include "engine/physics/ShapeColliders.h"
#include "game/enemies/BotFly.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/Fish.h"
#include "game/enemies/Flier.h"
#include "game/enemies/Sniper.h"
#include "game/player/PlayerHealthStatus.h"

namespace {

constexpr float kSpread = 15;          // units left and right of the knight
constexpr int kHuntEverywhere = 30;    // a hunting radius covering the whole view
const eng::Vec2 kPoolSize{2 * kSpread, 6};

enum class Place { Air, Water };

struct Squad {
  std::string name;
  std::vector<std::string> templates;  // used in turn
  int count;
  Place where;
  std::function<void(eng::GameObject&)> configure;  // runs on each before it awakes
};

const std::vector<Squad> kSquads = {
    {"fliers", {"DuskBat", "FrostBat"}, 100, Place::Air,
     [](eng::GameObject& o) {
       if (auto* f = o.getComponent<game::Flier>()) f->FightDistance = kHuntEverywhere;
     }},
    {"botflies", {"ScrapFly", "SparkFly"}, 50, Place::Air,
     [](eng::GameObject& o) {
       if (auto* b = o.getComponent<game::BotFly>()) b->FightDistance = kHuntEverywhere;
     }},
    {"fish", {"PondFish", "CavePiranha"}, 50, Place::Water,
     [](eng::GameObject& o) {
       if (auto* f = o.getComponent<game::Fish>()) f->Distance = kHuntEverywhere;
     }},
    {"armed", {"GoblinSwordsman", "GoblinArcher", "GoblinGunner"}, 20, Place::Air,
     [](eng::GameObject& o) {
       if (auto* s = o.getComponent<game::Sniper>()) s->distance = kHuntEverywhere;
       if (auto* unit = o.getComponentInChildren<game::EnemyUnit>(true))
         unit->weapons = {"Bronze Sword", "Short Bow", "Flint Pistol"};
     }},
};

/// A water volume around and above the knight, for the swimmers.
eng::Vec2 layPool(eng::Engine& engine, eng::Vec2 around) {
  const eng::Vec2 centre = around + eng::Vec2{0, kPoolSize.y / 2 - 1};
  eng::GameObject* pool = engine.createObject("BenchPool");
  pool->setLayer(4);
  pool->setPosition(centre);
  auto* area = pool->addComponent<eng::BoxCollider>();
  area->setSize(kPoolSize);
  area->setTrigger(true);
  return centre;
}

/// Puts the squad in the open: in the air 2 to 8 units over the ground, or inside the pool.
int spawn(eng::Engine& engine, const Squad& squad, eng::Vec2 around, eng::Vec2 pool, std::mt19937& rng) {
  const auto* physics = engine.get<eng::PhysicsWorld>();
  std::uniform_real_distribution<float> x(-kSpread, kSpread), lift(2, 8), depth(-kPoolSize.y / 2 + 0.5f, kPoolSize.y / 2 - 0.5f);
  int made = 0;
  for (int tries = 0; made < squad.count && tries < 20 * squad.count; ++tries) {
    eng::Vec2 at;
    if (squad.where == Place::Water) {
      at = {pool.x + x(rng), pool.y + depth(rng)};
    } else {
      const eng::Vec2 top{around.x + x(rng), around.y + 12};
      const auto ground = physics->raycast(top, {0, -1}, 30, eng::layerBit(0));
      if (!ground || ground->distance <= 0) continue;
      at = {top.x, std::min(ground->point.y + lift(rng), top.y - 1)};
    }
    if (!physics->overlapPointAll(at, eng::layerBit(0)).empty()) continue;
    const std::string& kind = squad.templates[static_cast<std::size_t>(made) % squad.templates.size()];
    if (engine.instantiate(kind, at, 0, nullptr, squad.configure)) ++made;
  }
  return made;
}

void BM_FliersAndFishHunting(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  eng::GameObject* player = game.playerPastFadeIn();
  eng::Engine& engine = game.engine();
  if (!player) {
    state.SkipWithError("the game did not start with a player");
    return;
  }
  const eng::Vec2 pool = layPool(engine, player->position());
  std::mt19937 rng(7);
  for (const Squad& squad : kSquads)
    state.counters[squad.name + "_made"] = spawn(engine, squad, player->position(), pool, rng);
  // The armed goblins hit back: the knight is healed each frame so the stage stays in play.
  const auto frame = [&engine] {
    game::PlayerHealth_Status::Hp(game::PlayerHealth_Status::Max());
    engine.step(0);
  };
  for (int i = 0; i < 120; ++i) frame();  // they close in
  auto& clock = engine.addSystem(std::make_unique<bench::PhaseClock>());

  for (auto _ : state) frame();

  int hunting = 0;
  const auto fliers = engine.findObjectsOfType<game::Flier>();
  const auto botflies = engine.findObjectsOfType<game::BotFly>();
  for (const game::Flier* f : fliers) hunting += f->targetDistance() > 0 && f->targetDistance() < kHuntEverywhere;
  for (const game::BotFly* b : botflies) hunting += b->targetDistance() > 0 && b->targetDistance() < kHuntEverywhere;
  state.counters["fliers_left"] = static_cast<double>(fliers.size());
  state.counters["botflies_left"] = static_cast<double>(botflies.size());
  state.counters["airborne_hunting"] = hunting;
  state.counters["fish_left"] = static_cast<double>(engine.findObjectsOfType<game::Fish>().size());
  double armedWeapons = 0;
  for (const game::EnemyUnit* unit : engine.findObjectsOfType<game::EnemyUnit>()) armedWeapons += static_cast<double>(unit->w.size());
  state.counters["armed_weapons"] = armedWeapons;
  state.counters["frame_ms"] = bench::median(clock.frame);
  state.counters["physics_ms"] = bench::median(clock.physics);
  state.counters["logic_ms"] = bench::median(clock.logic);
  state.SetLabel(engine.find("Stage1A") ? "Stage1A" : "Stage1B");
}
BENCHMARK(BM_FliersAndFishHunting)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
