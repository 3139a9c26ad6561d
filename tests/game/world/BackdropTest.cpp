/*
 * Opens the play scene for each test and measures its backdrop: how far the layers shift with the
 * camera, how transparent the foreground tilemaps are and what the backdrop costs to draw. The
 * fixture steps the scene for 2.5 seconds before it looks up the WeatherScript, and the tests that
 * use that pointer assert it first.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Tilemap.h"
#include "game/core/Vocabulary.h"
#include "game/world/WeatherScript.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

class BackdropTest : public ::testing::Test {
 protected:
  BackdropTest() {
    game.openScene("inGame");
    game.stepSeconds(2.5);
    weather = game.engine().findObjectOfType<game::WeatherScript>();
  }
  // Takes a screenshot first, so that the statistics belong to a frame drawn with the objects as
  // the caller has just left them.
  eng::RenderStats statsOfAFrame() {
    EXPECT_TRUE(game.screenshot(dir.path() / "frame.png"));
    return game.engine().get<eng::Renderer>()->stats();
  }

  eng::testing::TestGame game;
  eng::testing::TempDir dir{"orbit-backdrop"};
  game::WeatherScript* weather = nullptr;
};

TEST_F(BackdropTest, LayersMoveByTheirRatiosOfTheCameraAndTheVeilStaysOnTheKnight) {
  ASSERT_NE(weather, nullptr);
  eng::GameObject* knight = game.engine().findWithTag(game::Tags::Player);
  game.pressKey("d");
  game.stepSeconds(1.5);
  game.releaseKey("d");
  game.step();
  const eng::Vec2 camera = game.engine().findWithTag(game::Tags::MainCamera)->position();
  // Near the origin the expected offsets would be about zero, and layers that stand still would
  // pass.
  ASSERT_GT(std::abs(camera.x), 1.0f) << "the camera has moved";
  const struct {
    eng::SpriteRenderer* layer;
    // Signed: with the camera at x = 10 and a MiddleMoveRatio of 0.1, the middle layer is expected
    // at local x = -1.
    float ratio;
  } layers[] = {{weather->terrain.far.get(), weather->FarMoveRatio},
                {weather->terrain.middle.get(), -weather->MiddleMoveRatio},
                {weather->terrain.near.get(), -weather->NearMoveRatio}};
  for (const auto& l : layers) {
    ASSERT_NE(l.layer, nullptr);
    EXPECT_NEAR(l.layer->gameObject().localPosition().x, camera.x * l.ratio, 1e-3f) << l.layer->gameObject().name();
    EXPECT_NEAR(l.layer->gameObject().localPosition().y, camera.y * l.ratio, 1e-3f) << l.layer->gameObject().name();
  }
  const eng::Vec2 veil = weather->effect.dark->gameObject().position();
  EXPECT_NEAR(veil.x, knight->position().x, 0.2f);
  EXPECT_NEAR(veil.y, knight->position().y, 0.2f);
}

TEST_F(BackdropTest, LayersDrawnOverTheKnightAreSeenThrough) {
  int over = 0;
  for (const eng::Tilemap* tiles : game.engine().findObjectsOfType<eng::Tilemap>())
    if (tiles->sortingLayer() == game::SortingLayers::Foreground) {
      ++over;
      EXPECT_LE(tiles->color.a, 0.7f) << tiles->gameObject().name();
    }
  EXPECT_GT(over, 0) << "the stage has water drawn over the characters";
}

TEST_F(BackdropTest, ParallaxAndDarknessAddAtMostSixDrawCalls) {
  ASSERT_NE(weather, nullptr);
  const eng::RenderStats with = statsOfAFrame();
  weather->gameObject().setActive(false);
  weather->effect.dark->gameObject().setActive(false);
  // Comparing two frames of one stage cancels out whatever else it draws.
  game.step();
  const eng::RenderStats without = statsOfAFrame();
  EXPECT_EQ(with.spritesDrawn - without.spritesDrawn, 5) << "sky, far, middle, near and the veil";
  EXPECT_LE(with.drawCalls - without.drawCalls, 6);
}

}  // namespace
