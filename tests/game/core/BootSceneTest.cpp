/*
 * Opens the boot scene, checks its progress bar before any further step, then steps until the hub
 * has taken over and confirms that the hub brings a main camera.
 */
#include <gtest/gtest.h>

#include "engine/render/ui/UISlider.h"
#include "tests/support/TestGame.h"

namespace {

TEST(BootSceneTest, LoadsTheHubShowingProgressThatNeverPassesTheLoad) {
  eng::testing::TestGame game({.scene = "Boot"});
  eng::Engine& engine = game.engine();
  ASSERT_EQ(engine.scene().name(), "Boot");
  eng::GameObject* slider = engine.find("Progress");
  ASSERT_NE(slider, nullptr);
  float shown = slider->getComponent<eng::UISlider>()->value;
  EXPECT_LE(shown, 0.9f);
  ASSERT_TRUE(game.stepUntil([&] { return engine.scene().name() == "Start"; }, 10));
  EXPECT_NE(engine.findWithTag("MainCamera"), nullptr);
}

}  // namespace
