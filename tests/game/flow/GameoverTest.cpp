/*
 * Plays the ten seconds after the knight's death and samples the game over caption in every frame.
 * The loop records when the caption appears, when it first becomes visible, its opacity at chosen
 * moments and when the hub replaces the play scene; the checks on these times follow after it.
 */
#include <optional>

#include "engine/render/ui/UIText.h"
#include "game/flow/Gameover.h"
#include "game/player/PlayerHealthStatus.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

// Frame times add up with rounding: a moment "at 3 s" may read 2.9999999.
constexpr double kHalfFrame = 0.5 / 60;

// From the frame of the death on, the caption and the scene, seen every frame.
TEST_F(FlowTest, AfterADeathTheCaptionWaitsFadesInAndTheHubFollowsAtTenSeconds) {
  open("inGame");
  const eng::UIText& caption = *engine().findObjectOfType<game::Gameover>()->text;
  EXPECT_FALSE(caption.gameObject().activeSelf()) << "hidden until the death";
  EXPECT_EQ(caption.color, eng::Color(1, 0, 0, 0));
  EXPECT_EQ(caption.text, "GAME OVER");

  game::PlayerHealth_Status::Hp(0);
  const double death = engine().time().time();
  std::optional<double> shown, firstVisible, hub;
  float opacityAt6 = 0, opacityHalfway = 0, mostBefore3 = 0;
  // The limit of 11 s ends the loop even if the hub never comes, and the assertion below then
  // fails.
  while (!hub && engine().time().time() - death < 11) {
    game.step();
    const double since = engine().time().time() - death;
    // This must come before the caption is read: it belongs to the play scene, which has just been
    // left.
    if (sceneName() != "inGame") {
      hub = since;
      break;
    }
    if (!shown && caption.gameObject().activeSelf()) shown = since;
    if (since < 3 - kHalfFrame) mostBefore3 = std::max(mostBefore3, caption.color.a);
    if (!firstVisible && caption.color.a > 0) firstVisible = since;
    // Overwritten until the moment passes, so the last sample stays: at 4.5 s the fade has run 1.5
    // of its 3 seconds, hence 0.5.
    if (since <= 4.5 + kHalfFrame) opacityHalfway = caption.color.a;
    if (since <= 6 + kHalfFrame) opacityAt6 = caption.color.a;
    EXPECT_EQ(caption.color.r, 1.0f);
    EXPECT_EQ(caption.color.g, 0.0f);
  }
  ASSERT_TRUE(shown && firstVisible && hub);
  EXPECT_LT(*shown, 0.05) << "shown, still transparent, in the frame after the death";
  EXPECT_EQ(mostBefore3, 0.0f) << "transparent for the first 3 seconds";
  EXPECT_NEAR(*firstVisible, 3, 0.05);
  EXPECT_NEAR(opacityHalfway, 0.5f, 0.02f) << "the fade takes 3 seconds, evenly";
  EXPECT_GT(opacityAt6, 0.97f) << "nearly opaque 6 seconds after the death";
  EXPECT_LT(opacityAt6, 1.0f) << "the fade ends just short of 1";
  EXPECT_NEAR(*hub, 10, 0.05) << "the stage manager returns to the hub 10 seconds after the death";
}

}  // namespace
}  // namespace flowtest
