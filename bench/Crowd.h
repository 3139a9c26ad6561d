#pragma once
// What the play-scene crowd benchmarks share: a clock that times each frame and its phases, the
// statistics they report, and a crowd of the game's own walking enemies dropped over the ground
// around a point.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/System.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {

/// Times the parts of each frame: from its start to the end of its last physics step (of which
/// the contact calls, when a physics world is given), and from there to its end.
class PhaseClock : public eng::System {
 public:
  using Clock = std::chrono::steady_clock;
  explicit PhaseClock(eng::PhysicsWorld* world = nullptr) : world_(world) {
    if (world_) world_->takeContactSeconds();
  }
  void beginFrame() override { start_ = stepsEnd_ = Clock::now(); }
  void fixedStep(double) override { stepsEnd_ = Clock::now(); }
  void endFrame() override {
    const auto end = Clock::now();
    physics.push_back(ms(stepsEnd_ - start_));
    logic.push_back(ms(end - stepsEnd_));
    frame.push_back(ms(end - start_));
    if (world_) contacts.push_back(world_->takeContactSeconds() * 1000);
  }
  std::vector<double> physics, logic, frame, contacts;

 private:
  static double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
  eng::PhysicsWorld* world_;
  Clock::time_point start_, stepsEnd_;
};

/// The value below which the share of the values lies (0.5: the median), nearest rank.
inline double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const double rank = std::ceil(share * static_cast<double>(values.size())) - 1;
  const auto at = static_cast<std::size_t>(std::clamp(rank, 0.0, static_cast<double>(values.size() - 1)));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

inline double median(const std::vector<double>& values) { return percentile(values, 0.5); }

inline double mean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// The clock's median frame and phases and the frame's 99th percentile as counters (the contact
/// calls when it timed them), and the first stage's layout as the label.
inline void reportPhases(benchmark::State& state, const PhaseClock& clock, const eng::Engine& engine) {
  state.counters["frame_ms"] = median(clock.frame);
  state.counters["p99_ms"] = percentile(clock.frame, 0.99);
  state.counters["physics_ms"] = median(clock.physics);
  state.counters["logic_ms"] = median(clock.logic);
  if (!clock.contacts.empty()) state.counters["contacts_ms"] = median(clock.contacts);
  state.SetLabel(engine.find("Stage1A") ? "Stage1A" : "Stage1B");
}

/// Drops `count` of the game's walking enemies (its eight templates in turn) over the ground
/// within `spread` units left and right of the point, each a little above the ground and out of
/// any wall. configure runs on each before it awakes. Answers how many were made.
inline int spawnWalkers(eng::Engine& engine, eng::Vec2 around, int count, float spread,
                        const std::function<void(eng::GameObject&)>& configure) {
  const std::array<const char*, 8> kinds = {"GreenSlime", "FrostSlime", "PondFrog",    "CaveImp",
                                            "GoblinScout", "FrostGoblin", "MeadowSnail", "StoneBeetle"};
  const auto* physics = engine.get<eng::PhysicsWorld>();
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(around.x - spread, around.x + spread), lift(1, 6);
  int made = 0;
  for (int tries = 0; made < count && tries < 10 * count; ++tries) {
    const eng::Vec2 top{x(rng), around.y + 12};
    const auto ground = physics->raycast(top, {0, -1}, 30, eng::layerBit(0));
    if (!ground || ground->distance <= 0) continue;
    const eng::Vec2 at{top.x, std::min(ground->point.y + lift(rng), top.y - 1)};
    if (!physics->overlapPointAll(at, eng::layerBit(0)).empty()) continue;
    if (engine.instantiate(kinds[static_cast<std::size_t>(made) % kinds.size()], at, 0, nullptr, configure)) ++made;
  }
  return made;
}

}  // namespace bench
