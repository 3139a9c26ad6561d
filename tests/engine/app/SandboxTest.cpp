#include <gtest/gtest.h>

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
  auto* probe = balls[0]->addComponent<WaterProbe>();
  game.stepSeconds(3);
  EXPECT_EQ(probe->entered, 1) << "the first ball falls into the pool";
  EXPECT_NEAR(balls[0]->position().y, 1.5f, 0.1f) << "and rests on the pool's floor";
  EXPECT_GT(balls[1]->position().y, 8.4f) << "the bouncy ball never falls through the one-way platform";
  for (eng::GameObject* crate : crates) EXPECT_NEAR(crate->position().y, 7.5f, 0.05f) << "crates stand on a platform";
}

TEST(SandboxTest, TheButtonDropsACrateAndTheFrameShowsEveryLayer) {
  TestGame game({.scene = "sandbox"});
  eng::Engine& engine = game.engine();
  eng::Renderer& renderer = game.app().renderer();
  eng::GameObject* button = engine.find("Drop");
  ASSERT_NE(button, nullptr);
  eng::Vec2 center = eng::uiScreenRect(*button, renderer.width(), renderer.height()).center();
  game.tap(center);
  game.step();
  EXPECT_NE(engine.find("SandboxCrate 1"), nullptr);
  EXPECT_TRUE(game.screenshot(game.dataDir() / "sandbox.png"));
  EXPECT_GE(renderer.stats().drawCalls, 1);
  EXPECT_LE(renderer.stats().drawCalls, 12) << "batched by atlas page and sorting-layer run, not per sprite";
}

}  // namespace
