// One fixed physics step of a busy stage through PhysicsWorld (contact calls included) against
// the bare Box2D step of the same scene built naively: ground as 400 boxes, projectiles as
// dynamic sensor bodies. Prints the median of each and their ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/physics/TilemapCollider.h"

namespace {

using namespace eng;

constexpr int kTiles = 400, kEnemies = 300, kShots = 1000;
// These layer numbers double as bit positions in the bare scene's collision filters, so each must
// stay below 16: layer 9 becomes category bit 512.
constexpr int kGround = 0, kEnemy = 7, kShot = 9;
constexpr float kStep = 0.02f;

// shots and shotVelocities run in parallel: entry i of each describes the same projectile.
struct Spawn {
  std::vector<b2Vec2> enemies, shots, shotVelocities;
};

// The fixed seed makes every call return the same points, so both scenes start from an identical
// layout. Changing the number or order of the draws changes it for both.
Spawn spawnPoints() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(2, kTiles - 2), y(1.5f, 12), v(-8, 8);
  Spawn s;
  // Enemies stand 396 / 300 = 1.32 units apart, from x = 2 to about 396.7. At y = 1.5 a box 0.8
  // high has its underside at 1.1, just above the ground's top at 1.
  for (int i = 0; i < kEnemies; ++i) s.enemies.push_back({2.0f + i * (kTiles - 4.0f) / kEnemies, 1.5f});
  for (int i = 0; i < kShots; ++i) {
    s.shots.push_back({x(rng), y(rng)});
    s.shotVelocities.push_back({v(rng), v(rng) / 4});
  }
  return s;
}

/// Walks left and right, turning every few seconds.
float walkSpeed(int index, double time) { return ((index + static_cast<int>(time / 3)) % 2 ? 2.0f : -2.0f); }

/// Shots leaving the stage come back at the other side.
bool wrap(b2Vec2& p) {
  // The shift of 398 lands inside the limits: x = 0.9 becomes 398.9 and x = 399.2 becomes 1.2. The
  // result tells the caller whether the body has to be moved at all, so shots still in range are
  // not repositioned.
  bool moved = false;
  if (p.x < 1) p.x += kTiles - 2, moved = true;
  if (p.x > kTiles - 1) p.x -= kTiles - 2, moved = true;
  if (p.y < 1 || p.y > 14) p.y = 7, moved = true;
  return moved;
}

// ---- through the engine ----------------------------------------------------------------

class Walker : public Component {
 public:
  int index = 0;
  Rigidbody* body = nullptr;
  int touches = 0;
  void fixedUpdate() override {
    // Only the horizontal speed is imposed; the vertical one is passed back unchanged so that
    // gravity and ground contact keep working. Odd and even indices walk in opposite directions
    // and swap every 3 seconds, so neighbours keep running into each other.
    body->setVelocity({walkSpeed(index, engine().time().fixedTime()), body->velocity().y});
  }
  // Counts again for each step a contact lasts, unlike the trigger count below, which rises once
  // per entry.
  void onCollisionStay(const Collision&) override { ++touches; }
  void onTriggerEnter(Collider&) override { ++touches; }
};

class Shot : public Component {
 public:
  Rigidbody* body = nullptr;
  int hits = 0;
  void fixedUpdate() override {
    b2Vec2 p = toB2(body->position());
    if (wrap(p)) body->setPosition(fromB2(p));
  }
  void onTriggerEnter(Collider&) override { ++hits; }
};

// The stage built from engine objects and components. Sizes, layers and start values have to match
// NaiveScene, or the ratio printed at the end compares different work.
struct EngineScene {
  Engine engine{EngineConfig{true, kStep, 1, {}}};
  EngineScene() {
    PhysicsWorld& world = engine.addSystem(std::make_unique<PhysicsWorld>());
    // Matches the mask in NaiveScene that keeps shots from pairing with one another.
    world.setLayersCollide(kShot, kShot, false);
    Spawn s = spawnPoints();
    auto* map = engine.createObject("ground")->addComponent<TilemapCollider>();
    map->setGrid(kTiles, 1, std::vector<bool>(kTiles, true));
    for (float x : {0.5f, kTiles - 0.5f}) {
      GameObject* wall = engine.createObject("wall");
      wall->setPosition({x, 8});
      // Sizes here are full extents: 1 by 14 centred on y = 8 spans 1 to 15, the same wall that
      // the bare scene makes from half extents 0.5 and 7.
      wall->addComponent<BoxCollider>()->setSize({1, 14});
    }
    for (int i = 0; i < kEnemies; ++i) {
      GameObject* o = engine.createObject("enemy");
      o->setLayer(kEnemy);
      o->setPosition(fromB2(s.enemies[static_cast<std::size_t>(i)]));
      auto* rb = o->addComponent<Rigidbody>();
      rb->setFreezeRotation(true);
      o->addComponent<BoxCollider>()->setSize({0.8f, 0.8f});
      auto* w = o->addComponent<Walker>();
      w->index = i;
      w->body = rb;
    }
    for (int i = 0; i < kShots; ++i) {
      GameObject* o = engine.createObject("shot");
      o->setLayer(kShot);
      o->setPosition(fromB2(s.shots[static_cast<std::size_t>(i)]));
      auto* rb = o->addComponent<Rigidbody>();
      rb->setGravityScale(0);
      auto* c = o->addComponent<CircleCollider>();
      c->setRadius(0.1f);
      c->setTrigger(true);
      rb->setVelocity(fromB2(s.shotVelocities[static_cast<std::size_t>(i)]));
      o->addComponent<Shot>()->body = rb;
    }
  }
  void step() { engine.step(kStep); }
};

// ---- bare Box2D ----------------------------------------------------------------------

struct NaiveScene {
  b2World world{b2Vec2(0, -9.81f)};
  // The world owns these bodies; the pointers are only for steering them in step().
  std::vector<b2Body*> enemies, shots;
  double time = 0;

  static b2Filter filter(int layer, std::uint16_t mask) {
    b2Filter f;
    f.categoryBits = static_cast<std::uint16_t>(1 << layer);
    f.maskBits = mask;
    return f;
  }

  NaiveScene() {
    Spawn s = spawnPoints();
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape tile;
    for (int i = 0; i < kTiles; ++i) {
      // Box2D takes half extents and a centre, so tile i covers x from i to i + 1 and y from 0 to
      // 1. CreateFixture clones the shape, which lets one polygon object serve all the tiles and
      // walls.
      tile.SetAsBox(0.5f, 0.5f, b2Vec2(i + 0.5f, 0.5f), 0);
      ground->CreateFixture(&tile, 0)->SetFilterData(filter(kGround, 0xFFFF));
    }
    for (float x : {0.5f, kTiles - 0.5f}) {
      tile.SetAsBox(0.5f, 7, b2Vec2(x, 8), 0);
      ground->CreateFixture(&tile, 0)->SetFilterData(filter(kGround, 0xFFFF));
    }
    b2PolygonShape box;
    box.SetAsBox(0.4f, 0.4f);
    for (const b2Vec2& p : s.enemies) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = p;
      def.fixedRotation = true;
      b2Body* b = world.CreateBody(&def);
      b->CreateFixture(&box, 1)->SetFilterData(filter(kEnemy, 0xFFFF));
      enemies.push_back(b);
    }
    b2CircleShape circle;
    circle.m_radius = 0.1f;
    for (std::size_t i = 0; i < s.shots.size(); ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = s.shots[i];
      def.gravityScale = 0;
      def.linearVelocity = s.shotVelocities[i];
      b2Body* b = world.CreateBody(&def);
      b2FixtureDef fd;
      fd.shape = &circle;
      fd.isSensor = true;
      // Clears the shots' own bit, giving 0xFDFF. Box2D needs both masks to accept a pair, so
      // shots ignore each other but still sense ground and enemies.
      fd.filter = filter(kShot, static_cast<std::uint16_t>(0xFFFF & ~(1 << kShot)));
      b->CreateFixture(&fd);
      shots.push_back(b);
    }
  }

  // Speeds and wrapped positions are set before the world steps, because Box2D refuses
  // SetTransform while it is stepping. The clock advances last, so the first step walks with time
  // 0.
  void step() {
    for (std::size_t i = 0; i < enemies.size(); ++i)
      enemies[i]->SetLinearVelocity({walkSpeed(static_cast<int>(i), time), enemies[i]->GetLinearVelocity().y});
    for (b2Body* b : shots) {
      b2Vec2 p = b->GetPosition();
      if (wrap(p)) b->SetTransform(p, 0);
    }
    world.Step(kStep, 8, 3);
    time += kStep;
  }
};

// Works with any scene that has a step() method. The warm-up steps run untimed, so the enemies
// have dropped onto the ground before sampling begins.
template <class Scene>
double medianStepMs(Scene& scene, int warmup, int samples) {
  for (int i = 0; i < warmup; ++i) scene.step();
  std::vector<double> ms;
  for (int i = 0; i < samples; ++i) {
    Stopwatch watch;
    scene.step();
    ms.push_back(watch.milliseconds());
  }
  // A partial sort is enough, as only the middle element is read: with 400 samples that is index
  // 200, the upper of the two middle values. samples must be at least 1.
  std::nth_element(ms.begin(), ms.begin() + samples / 2, ms.end());
  return ms[static_cast<std::size_t>(samples / 2)];
}

void BM_EngineStep(benchmark::State& state) {
  EngineScene scene;
  // Fifty steps, one simulated second, pass before the timed loop so that setup and the first
  // landing stay out of the figure.
  for (int i = 0; i < 50; ++i) scene.step();
  for (auto _ : state) scene.step();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMillisecond);

void BM_NaiveBox2DStep(benchmark::State& state) {
  NaiveScene scene;
  for (int i = 0; i < 50; ++i) scene.step();
  for (auto _ : state) scene.step();
}
BENCHMARK(BM_NaiveBox2DStep)->Unit(benchmark::kMillisecond);

}  // namespace

// Runs the registered benchmarks first, then builds fresh scenes and times both with the same
// warm-up and sample counts to get a direct ratio.
int main(int argc, char** argv) {
  eng::log::setEchoToStderr(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  EngineScene engineScene;
  NaiveScene naiveScene;
  double wrapped = medianStepMs(engineScene, 100, 400);
  double naive = medianStepMs(naiveScene, 100, 400);
  long calls = 0;
  for (auto* w : engineScene.engine.findObjectsOfType<Walker>()) calls += w->touches;
  for (auto* s : engineScene.engine.findObjectsOfType<Shot>()) calls += s->hits;
  std::printf("median step: PhysicsWorld with contact calls %.3f ms, naive Box2D %.3f ms, ratio %.2f (aim <= 1.0)\n",
              wrapped, naive, wrapped / naive);
  std::printf("contact calls counted by the components over the timed run: %ld\n", calls);
  benchmark::Shutdown();
  return 0;
}
