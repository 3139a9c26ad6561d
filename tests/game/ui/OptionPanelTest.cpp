/*
 * The tests click the option panel open and check its effect on play, saved data and the drawn
 * picture. While it is open, frames go on but game time stands still, and keys held across its
 * closing count only after a new press. Erasing needs two presses in time, with a witness value in
 * the store showing whether it happened. The last test takes two screenshots, with and without the
 * stage title, and compares them where the title stands.
 */
#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/ui/UIText.h"
#include "game/ui/EraseProgressButton.h"
#include "game/ui/OpenCloseOptionUI.h"
#include "game/ui/OptionUI.h"
#include "game/ui/SetTextByLanguage.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

class OptionPanelTest : public FlowTest {
 protected:
  // Looks the object up by name on each call, so it also works after a scene change, but the scene
  // must have an Options object.
  game::OpenCloseOptionUI& panel() { return *engine().find("Options")->getComponent<game::OpenCloseOptionUI>(); }
  game::EraseProgressButton& erase() { return *engine().find("Options")->getComponent<game::EraseProgressButton>(); }
  void toggle() { clickOn("Options/OptionButton"); }
  void pressErase() { clickOn("Options/OptionPanel/Frame/Reset"); }
  float playerX() { return engine().findWithTag("Player")->position().x; }
};

TEST_F(OptionPanelTest, AnOpenPanelHoldsPlayAndAKeyHeldAcrossItActsOnlyOncePressedAgain) {
  open("inGame");
  game.pressKey("D");
  game.step(30);
  toggle();
  ASSERT_TRUE(panel().isOpen);
  const double time = engine().time().time();
  const eng::Vec2 at = engine().findWithTag("Player")->position();
  // Pressed under the panel and held until after it closes, to show that the press is not saved up
  // as a jump.
  game.pressKey("Space");
  game.step(90);
  // Exact equality is right for this double: a held clock is not advanced at all.
  EXPECT_EQ(engine().time().time(), time) << "no game time passes under the panel";
  EXPECT_EQ(playerX(), at.x) << "the knight stands still";
  toggle();
  ASSERT_FALSE(panel().isOpen);
  // Follows the highest point over the whole second, since a short jump could be over by the last
  // frame.
  float highest = at.y;
  for (int frame = 0; frame < 60; ++frame) {
    game.step();
    highest = std::max(highest, engine().findWithTag("Player")->position().y);
  }
  EXPECT_GT(engine().time().time(), time + 0.9) << "play goes on";
  EXPECT_NEAR(playerX(), at.x, 0.3f) << "D is still down, but was held when the panel closed";
  EXPECT_NEAR(highest, at.y, 0.05f) << "space pressed under the panel does not jump";
  game.releaseKey("D");
  game.releaseKey("Space");
  // This step lets the game see both keys up; without it, the next press of D could look like the
  // same long hold.
  game.step();
  game.pressKey("D");
  game.step(30);
  EXPECT_GT(playerX(), at.x + 1) << "pressed again, it runs";
  game.releaseKey("D");
}

TEST_F(OptionPanelTest, APanelLeftOpenAtASceneChangeDoesNotPauseTheNextScene) {
  open("inGame");
  toggle();
  engine().loadScene("sandbox");  // a scene without a panel of its own
  ASSERT_TRUE(game.stepUntil([this] { return sceneName() == "sandbox"; }, 10));
  // The hold is on the engine's clock, which outlives the scene, so the panel has to let go of it
  // when its scene ends.
  EXPECT_FALSE(engine().time().held());
}

TEST_F(OptionPanelTest, ErasingTakesASecondPressOnTheMarkedButtonWithinThreeSeconds) {
  open("Start");
  // A saved value whose presence tells later whether anything was erased.
  store().setInt("coin", 50);
  toggle();
  const std::string ask = erase().label->text;
  pressErase();
  EXPECT_TRUE(erase().asking());
  EXPECT_NE(erase().label->text, ask) << "the button now says what a second press does";
  EXPECT_EQ(store().getInt("coin", 0), 50) << "one press erases nothing";
  // At 60 frames a second this is 4 s, one past the limit.
  game.step(60 * 4);
  EXPECT_FALSE(erase().asking()) << "the question lapses";
  EXPECT_EQ(erase().label->text, ask);
  pressErase();
  EXPECT_EQ(store().getInt("coin", 0), 50) << "a press after the question lapsed asks again";
  // One second, well within the time for a second press.
  game.step(60);
  pressErase();
  EXPECT_FALSE(store().hasKey("coin"));
  EXPECT_FALSE(panel().isOpen) << "the panel closes so the return to the hub can come";
  // The hub is reopened from the hub itself, so the scene name would not show the change; the old
  // manager's reference turning false does.
  eng::Ref<game::StageManager> before = game::StageManager::Instance(game.engine());
  EXPECT_TRUE(game.stepUntil([&] { return !before; }, 90)) << "the hub opens again a second later";
}

// The largest change of any colour channel inside the rectangle (pixels, y up) between two frames.
int largestChange(const std::vector<Uint8>& a, const std::vector<Uint8>& b, const SDL_Surface& frame, eng::Rect r) {
  int largest = 0;
  // Clamped to the frame, so a rectangle partly off the screen reads no pixels outside it, and one
  // wholly outside gives 0.
  for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(frame.h, static_cast<int>(r.y + r.h)); ++y) {
    // Surface rows run from the top while y runs up, so y = 0 is row h - 1.
    const int row = (frame.h - 1 - y) * frame.pitch;
    // Runs over bytes, four to a pixel, so each channel is compared by itself: pixels 10 and 11
    // are bytes 40 to 47.
    for (int x = std::max(0, static_cast<int>(r.x)) * 4; x < std::min(frame.w, static_cast<int>(r.x + r.w)) * 4; ++x)
      largest = std::max(largest, std::abs(a[row + x] - b[row + x]));
  }
  return largest;
}

// Returns a copy, because the next screenshot draws over the same offscreen surface.
std::vector<Uint8> pixels(const SDL_Surface& frame) {
  const Uint8* begin = static_cast<const Uint8*>(frame.pixels);
  return {begin, begin + frame.pitch * frame.h};
}

TEST_F(OptionPanelTest, TheStageTitleIsDrawnUnderTheOpenPanel) {
  open("inGame");
  eng::UIText& title = *manager().stagename.animationText;
  // Waits until the title is nearly opaque; a faded one would change little even if it were drawn
  // on top.
  ASSERT_TRUE(game.stepUntil([&] { return title.gameObject().activeSelf() && title.color.a > 0.99f; }));
  panel().SwitchOpenClose();
  game.step();
  const std::filesystem::path shot = game.dataDir() / "shot.png";
  ASSERT_TRUE(game.screenshot(shot));
  const SDL_Surface& frame = *game.app().renderer().offscreenSurface();
  const std::vector<Uint8> withTitle = pixels(frame);
  // No step is taken between the two screenshots, so the title is the only thing that changes.
  title.gameObject().setActive(false);
  ASSERT_TRUE(game.screenshot(shot));
  // White text on top would change the channels strongly; up to 39 of 255 is allowed for a title
  // showing faintly through the panel.
  EXPECT_LT(largestChange(withTitle, pixels(frame), frame, screenRect(title.gameObject())), 40)
      << "the white title shows through the panel";
}

}  // namespace
}  // namespace flowtest
