// The hub's style shop: panels, browsing, the cards' texts and wearing a style, by touch, mouse
// and gamepad.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/ui/UIButton.h"
#include "engine/render/ui/UIText.h"
#include "game/player/PlayerStyle.h"
#include "game/player/animation/AnimationSprite.h"
#include "game/ui/GameSetting.h"
#include "game/ui/StyleShop.h"
#include "tests/support/TestGame.h"

namespace {

class StyleShopTest : public ::testing::Test {
 protected:
  // The browser is fetched while the shop panel is still inactive, so the tests can hold on to it
  // before the shop is opened.
  StyleShopTest() {
    game.openScene("Start");
    game.step(3);
    browser = at("Shop")->getComponent<game::SelectProduct>();
  }
  eng::GameObject* at(std::string_view path) { return game.engine().find("Canvas")->findChild(path); }
  /// Taps the middle of a screen object, down in one frame and up in the next.
  void tap(std::string_view path) {
    const eng::Renderer& renderer = *game.engine().get<eng::Renderer>();
    game.tap(eng::uiScreenRect(*at(path), renderer.width(), renderer.height()).center());
    game.step();
  }
  void press(eng::PadButton button) {
    // Press and release each get a step of their own, so the game sees one complete press and the
    // next call starts from a released button.
    game.input().injectPadButton(0, button, true);
    game.step();
    game.input().injectPadButton(0, button, false);
    game.step();
  }
  // Goes through currentproduct on each call because browsing replaces the card; a pointer kept
  // from an earlier card would be stale.
  std::string cardText(const char* child) {
    return browser->currentproduct->findChild(child)->getComponent<eng::UIText>()->text;
  }
  bool shown(std::string_view path) { return at(path)->activeSelf(); }

  eng::testing::TestGame game;
  game::SelectProduct* browser = nullptr;
};

TEST_F(StyleShopTest, TheHubOpensOnTheMainPanelAndTheShopReplacesIt) {
  EXPECT_TRUE(shown("Main"));
  EXPECT_FALSE(shown("Shop"));
  tap("Main/StylesButton");
  EXPECT_FALSE(shown("Main"));
  EXPECT_TRUE(shown("Shop"));
  tap("Shop/Close");
  EXPECT_TRUE(shown("Main"));
  EXPECT_FALSE(shown("Shop"));
  press(eng::PadButton::RightStick);
  EXPECT_TRUE(shown("Shop")) << "the right stick's press opens it too";
}

TEST_F(StyleShopTest, BrowseButtonsShowOnlyWhereTheyLeadAndOneProductHidesBoth) {
  tap("Main/StylesButton");
  struct Step {
    const char* button;
    int select;
    bool prev, next;
  };
  // The shop opens at card 0, which has nothing before it.
  EXPECT_FALSE(shown("Shop/Prev"));
  EXPECT_TRUE(shown("Shop/Next"));
  // Walks from card 0 to the last one, 3, where Next disappears, and one step back, where it must
  // return.
  for (const Step& s : {Step{"Shop/Next", 1, true, true}, Step{"Shop/Next", 2, true, true},
                        Step{"Shop/Next", 3, true, false}, Step{"Shop/Prev", 2, true, true}}) {
    tap(s.button);
    EXPECT_EQ(browser->select, s.select) << s.button;
    EXPECT_EQ(browser->currentproduct->name(), "StyleCard" + std::to_string(s.select));
    EXPECT_EQ(shown("Shop/Prev"), s.prev) << s.select;
    EXPECT_EQ(shown("Shop/Next"), s.next) << s.select;
  }
  // The index is still 2 from the walk above, beyond the end of the new one-card list, so UpdateUI
  // has to bring it back to 0.
  browser->product = {"StyleCard2"};
  browser->UpdateUI();
  EXPECT_EQ(browser->select, 0) << "clamped to the one card";
  EXPECT_FALSE(shown("Shop/Prev"));
  EXPECT_FALSE(shown("Shop/Next"));
}

TEST_F(StyleShopTest, ReopeningStartsAgainAtTheFirstCard) {
  tap("Main/StylesButton");
  tap("Shop/Next");
  tap("Shop/Next");
  // Refers to card 2, so it turns empty when that card is destroyed. The step before the final
  // check leaves time for the destruction to take effect.
  const eng::ObjectRef shownCard = browser->currentproduct;
  tap("Shop/Close");
  tap("Main/StylesButton");
  EXPECT_EQ(browser->select, 0);
  EXPECT_EQ(browser->currentproduct->name(), "StyleCard0");
  game.step();
  EXPECT_FALSE(shownCard) << "one card at a time";
}

TEST_F(StyleShopTest, WearingAStyleSwitchesItsCaptionAndEveryOtherCardOffersItsOwn) {
  tap("Main/StylesButton");
  EXPECT_EQ(cardText("UseButton/Label"), "Wearing") << "Body0 is worn";
  tap("Shop/Next");
  // The new card gets another frame before its caption is read.
  game.step();
  EXPECT_EQ(cardText("UseButton/Label"), "Wear");
  // Clicks the button directly, without going through a screen position. The worn style must have
  // changed when the call returns, while the caption and the player's sprite are read one step
  // later.
  browser->currentproduct->findChild("UseButton")->getComponent<eng::UIButton>()->click();
  EXPECT_EQ(game::PlayerStyle::bodyStyle, "Body1");
  game.step();
  EXPECT_EQ(cardText("UseButton/Label"), "Wearing");
  EXPECT_EQ(game.engine().findWithTag("Player")->findChild("Sprite")->getComponent<game::AnimationSprite>()->animationSet.name(),
            "Body1")
      << "the knight takes it";
  // Returns to the first card, which said "Wearing" at the start and must offer its style again
  // now that Body1 is worn.
  tap("Shop/Prev");
  game.step();
  EXPECT_EQ(cardText("UseButton/Label"), "Wear");
}

TEST_F(StyleShopTest, ThePadBrowsesWithTheRightStickAndWearsWithBack) {
  press(eng::PadButton::RightStick);
  // The stick stays fully to the right for two frames, yet the selection moves from 0 to 1 and not
  // to 2: holding it does not repeat.
  game.input().injectPadAxis(0, eng::PadAxis::RightX, 1);
  game.step();
  game.step();
  EXPECT_EQ(browser->select, 1) << "a lean browses once";
  // The stick is centred before Back is pressed, so the style put on is that of card 1.
  game.input().injectPadAxis(0, eng::PadAxis::RightX, 0);
  game.step();
  press(eng::PadButton::Back);
  EXPECT_EQ(game::PlayerStyle::bodyStyle, "Body1");
}

TEST_F(StyleShopTest, ALanguageSwitchChangesTheCardTextsOnTheNextFrame) {
  tap("Main/StylesButton");
  game.step();
  EXPECT_EQ(cardText("Title"), "Knight");
  EXPECT_EQ(cardText("Price"), "Free");
  game::GameSetting::Instance(game.engine())->SwitchLanguage();
  // The open card must take the new language by itself, without being closed or browsed to again.
  game.step();
  EXPECT_EQ(cardText("Title"), "ナイト");
  EXPECT_EQ(cardText("Price"), "無料");
  EXPECT_EQ(cardText("UseButton/Label"), "着用中");
}

}  // namespace

TEST_F(StyleShopTest, TheStageTitleFadingInOverTheHubDrawsNothingOverTheOpenShop) {
  auto* title = game.engine().find("Overlay")->findChild("Title")->getComponent<eng::UIText>();
  // Waits half a second so that the title is partly faded in; the assertions below make sure that
  // the shop opens in the middle of the fade.
  game.step(30);
  ASSERT_TRUE(title->isActiveAndEnabled());
  ASSERT_GT(title->color.a, 0) << "the title is fading in";
  tap("Main/StylesButton");
  game.step(10);
  EXPECT_FALSE(title->isActiveAndEnabled()) << "the overlay's title draws over the shop's canvas";
  tap("Shop/Close");
  // Checked right after the tap, while the fade is still running, so closing the shop must bring
  // the title back rather than end it.
  EXPECT_TRUE(title->isActiveAndEnabled()) << "still fading: back over the main panel";
  // The title's object turns inactive when its fade is over. Opening and closing the shop after
  // that must not switch it on again, unlike during the fade.
  ASSERT_TRUE(game.stepUntil([&] { return !title->gameObject().activeSelf(); }));
  tap("Main/StylesButton");
  tap("Shop/Close");
  EXPECT_FALSE(title->gameObject().activeSelf()) << "a finished title stays hidden";
}
