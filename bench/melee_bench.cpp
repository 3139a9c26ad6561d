// Twelve melee weapons (three swords, three axes, three blows, three shields) orbiting the knight
// on the first play stage against 200 of the game's walking enemies spread over the view,
// headless: one frame per iteration. Every weapon finds its nearest target each frame; swords
// and axes cast their ray, blows take their contacts, shields sense, tick and cut, and the hits
// roll damage, push and pop numbers. The enemies are given hit points enough to last the run, so
// the crowd stays whole. crowding:0 leaves them their own hunting reach, so the near ones close
// in and the rest wander; crowding:1 makes all of them hunt from anywhere in the view, so the
// whole crowd piles onto the knight (the heaviest case: every strike hurts scores of colliders).
// Counters give the median and 99th-percentile frame (targets 1.5 ms and 3 ms), the median split
// into the physics steps and the logic after them, and the damage dealt per second.
//   build/bench/bench_melee_bench
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/Crowd.h"
#include "bench/HeadlessGame.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectTree.h"
#include "game/combat/EnemyHealth.h"
#include "game/enemies/Walker.h"

namespace {

constexpr int kEnemies = 200;
constexpr int kEnemyHitPoints = 1000000;

// One weapon of each kind, as a designer would set it up.
constexpr std::array<const char*, 4> kWeapons = {
    R"({"name": "BenchSword", "layer": 6, "components": [{"type": "Sword",
        "damage": {"min": 4, "max": 6}, "force": 3, "rate": 1, "distance": 3, "sound": "sounds/swing"}]})",
    R"({"name": "BenchAxe", "layer": 6, "components": [{"type": "Axe",
        "damage": {"min": 3, "max": 5}, "force": 4, "rate": 3, "distance": 3, "raw": 4, "sound": "sounds/swing"}]})",
    R"({"name": "BenchBlow", "layer": 6, "components": [
        {"type": "Rigidbody", "bodyType": "kinematic"},
        {"type": "BoxCollider", "isTrigger": true, "size": [0.8, 0.8]},
        {"type": "Blow", "damage": {"min": 2, "max": 4}, "force": 2, "rate": 0.5}]})",
    R"({"name": "BenchShield", "layer": 6, "components": [{"type": "Shield",
        "projectile": "Ring", "radius": 3, "damage": {"min": 1, "max": 2}, "knockback": 1,
        "CutEffect": "signs/sparkle", "beginsound": "sounds/zap", "cutsound": "sounds/hit"}],
      "children": [{"name": "Ring", "layer": 6, "components": [{"type": "SpriteRenderer"}]}]})",
};

/// Lays the weapon unit's children out on a circle of radius 2 turning 30 degrees a second, as
/// the weapon unit does.
class Orbit : public eng::Component {
 public:
  void update() override {
    const auto& weapons = gameObject().children();
    const float step = 360.0f / static_cast<float>(weapons.size());
    for (std::size_t i = 0; i < weapons.size(); ++i) {
      const float angle = (90 + turn_ + step * static_cast<float>(i)) * eng::kDegToRad;
      weapons[i]->setLocalPosition({2 * std::cos(angle), 2 * std::sin(angle)});
    }
    turn_ += 30 * engine().time().deltaTime();
  }

 private:
  float turn_ = 0;
};

/// Puts twelve weapons, the kinds in turn, under the player's weapon unit; answers how many.
int equip(eng::Engine& engine, eng::GameObject& unit) {
  std::vector<std::string> kinds;
  for (const char* text : kWeapons) {
    auto tree = eng::parseJson(text, "melee_bench");
    const eng::Value* name = tree ? tree->find("name") : nullptr;
    if (!name) return 0;
    kinds.push_back(name->asString());
    engine.defineTemplate(kinds.back(), eng::makeTemplateBuilder(*engine.get<eng::ComponentRegistry>(), kinds.back(),
                                                                 std::move(*tree), "melee_bench"));
  }
  int made = 0;
  for (std::size_t i = 0; i < 12; ++i)
    made += engine.instantiate(kinds[i % kinds.size()], unit.position(), 0, &unit) != nullptr;
  unit.addComponent<Orbit>();
  return made;
}

/// The damage the crowd has taken so far.
double damageTaken(eng::Engine& engine) {
  double taken = 0;
  for (const game::EnemyHealth* health : engine.findObjectsOfType<game::EnemyHealth>())
    taken += health->max - health->hp;
  return taken;
}

void BM_MeleeAgainstCrowd(benchmark::State& state) {
  bench::HeadlessGame game("inGame");
  if (!game.started) {
    state.SkipWithError("the game did not start");
    return;
  }
  eng::Engine& engine = game.engine();
  for (int i = 0; i < 180; ++i) engine.step(0);  // past the stage's fade-in
  eng::GameObject* player = engine.findWithTag("Player");
  eng::GameObject* unit = player ? player->findChild("Unit") : nullptr;
  if (!unit) {
    state.SkipWithError("no player with a weapon unit");
    return;
  }
  const int weapons = equip(engine, *unit);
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
  state.counters["frame_ms"] = bench::median(clock.frame);
  state.counters["p99_ms"] = bench::percentile(clock.frame, 0.99);
  state.counters["physics_ms"] = bench::median(clock.physics);
  state.counters["logic_ms"] = bench::median(clock.logic);
  state.counters["damage_per_s"] = seconds > 0 ? (damageTaken(engine) - takenBefore) / seconds : 0;
  state.SetLabel(engine.find("Stage1A") ? "Stage1A" : "Stage1B");
}
BENCHMARK(BM_MeleeAgainstCrowd)->ArgName("crowding")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
