/*
 * Runs the sandbox scene in a whole game to check physics, the user interface, sound, drawing and
 * the replay of recorded input together. The tests step frames themselves and then look at the
 * objects, found by the names the scene gives them. Positions have tolerances where bodies settle,
 * but a replayed run must match exactly.
 */
#include <gtest/gtest.h>

#include "engine/app/SandboxControls.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"
#include "tests/support/TestGame.h"

namespace {

using eng::testing::TestGame;

// Counts the water triggers a body enters, through the same contact calls the game uses.
struct WaterProbe : eng::Component {
  int entered = 0;
  // The comparison adds 1 for a collider on layer 4, the water layer of the game's settings, and 0
  // for others.
  void onTriggerEnter(eng::Collider& other) override { entered += other.gameObject().layer() == 4; }
};

TEST(SandboxTest, BodiesSettleOnTheGroundPlatformsAndInTheWater) {
  TestGame game({.scene = "sandbox"});
  eng::Engine& engine = game.engine();
  std::vector<eng::GameObject*> balls, crates;
  engine.forEachObject([&](eng::GameObject& o) {
    if (o.name() == "ball") balls.push_back(&o);
    if (o.name() == "crate") crates.push_back(&o);
  });
  ASSERT_EQ(balls.size(), 2u);
  ASSERT_EQ(crates.size(), 2u);
  // Added before the first step so that no contact is missed. It sits on the first ball found, so
  // the test depends on the order of the scene's objects.
  auto* probe = balls[0]->addComponent<WaterProbe>();
  game.stepSeconds(3);
  EXPECT_EQ(probe->entered, 1) << "the first ball falls into the pool";
  EXPECT_NEAR(balls[0]->position().y, 1.5f, 0.1f) << "and rests on the pool's floor";
  // Only a lower bound: this ball may still be bouncing after three seconds.
  EXPECT_GT(balls[1]->position().y, 8.4f) << "the bouncy ball never falls through the one-way platform";
  for (eng::GameObject* crate : crates) EXPECT_NEAR(crate->position().y, 7.5f, 0.05f) << "crates stand on a platform";
}

TEST(SandboxTest, TheButtonDropsACrateAndTheFrameShowsEveryLayer) {
  TestGame game({.scene = "sandbox"});
  eng::Engine& engine = game.engine();
  eng::Renderer& renderer = game.app().renderer();
  eng::GameObject* button = engine.find("Drop");
  ASSERT_NE(button, nullptr);
  // The tap goes through real screen coordinates, so the button's layout and hit test are covered
  // as well as its action.
  eng::Vec2 center = eng::uiScreenRect(*button, renderer.width(), renderer.height()).center();
  game.tap(center);
  game.step();
  EXPECT_NE(engine.find("SandboxCrate 1"), nullptr);
  auto* controls = engine.find("Controls")->getComponent<eng::SandboxControls>();
  EXPECT_EQ(controls->effects().oneShotsRequested(), 1) << "the drop sounds";
  ASSERT_TRUE(controls->musicSource().currentClip());
  EXPECT_EQ(controls->musicSource().currentClip()->name(), "hub");
  // The headless game draws for the picture, so the draw call counts below are read after it.
  EXPECT_TRUE(game.screenshot(game.dataDir() / "sandbox.png"));
  EXPECT_GE(renderer.stats().drawCalls, 1);
  EXPECT_LE(renderer.stats().drawCalls, 12) << "batched by atlas page and sorting-layer run, not per sprite";
}

}  // namespace

namespace {

// Where every body of the sandbox is after the run, to compare runs frame for frame.
std::vector<std::pair<std::string, eng::Vec2>> bodies(eng::Engine& engine) {
  std::vector<std::pair<std::string, eng::Vec2>> out;
  engine.forEachObject([&](eng::GameObject& o) {
    // Objects without a Rigidbody are left out; of those with one, the name and position are kept.
    if (o.getComponent<eng::Rigidbody>()) out.emplace_back(o.name(), o.position());
  });
  // Sorted by name, so the comparison does not hang on the order of bodies with different names.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return out;
}

TEST(SandboxTest, APlayedBackRecordingReproducesTheRun) {
  eng::testing::TempDir dir;
  const auto recording = dir.path() / "run.txt";
  std::vector<std::pair<std::string, eng::Vec2>> recorded;
  {
    TestGame game({.seed = 9, .scene = "sandbox", .record = recording});
    eng::Renderer& renderer = game.app().renderer();
    eng::Vec2 button = eng::uiScreenRect(*game.engine().find("Drop"), renderer.width(), renderer.height()).center();
    for (int i = 0; i < 3; ++i) {
      game.tap(button);
      game.step(20);
    }
    game.step(60);
    recorded = bodies(game.engine());
  }
  EXPECT_EQ(recorded.size(), 7u) << "four bodies of the map and three dropped crates";
  TestGame replay({.seed = 9, .scene = "sandbox", .input = recording});
  // Each of the three rounds took one frame for the tap and twenty more, and sixty followed: 123
  // frames. The replay must run just as many to be compared.
  replay.step(3 * 21 + 60);
  // Exact equality: the same seed and input must give the same floats, not just close ones.
  EXPECT_EQ(bodies(replay.engine()), recorded);
}

}  // namespace
