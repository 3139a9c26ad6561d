// The panel's controls: its buttons by touch and mouse (owning their touches), the gamepad, the
// close control, and the chord-only cost-free switch with its caption.
#include "game/items/SwitchFreeMode.h"
#include "game/player/PlayerMove.h"
#include "game/ui/GameSetting.h"
#include "tests/game/items/TradeFixture.h"

namespace trade_test {
namespace {

using Names = std::vector<std::string>;

class TradeControlsTest : public TradeTest {
 protected:
  void SetUp() override {
    open();
    wares({{"Weapon A", 10}, {"Weapon B", 10}, {"Weapon C", 10}}, {{"Weapon D", 10}});
    ASSERT_TRUE(placeTrader());
    game::TradeSystem_Status::coin(100);
  }
  void lean(float x) {
    game.input().injectPadAxis(0, eng::PadAxis::RightX, x);
    game.step();
  }
};

TEST_F(TradeControlsTest, TapsSelectBuyAndCloseAndTheKnightStandsStill) {
  tap("Offer2");
  EXPECT_EQ(seller->selected(), 1);
  tap("Offer5");
  EXPECT_EQ(seller->selected(), 4);
  tap("Deal/Buy");
  EXPECT_EQ(sold(), Names{seller->offers()[4].name});
  EXPECT_EQ(game::TradeSystem_Status::coin(), 90);
  tap("Close");
  EXPECT_FALSE(shown());
  game.stepSeconds(1);
  EXPECT_FALSE(shown()) << "closed, it stays hidden while the knight stays near";
  EXPECT_EQ(player().getComponent<game::PlayerMove>()->GetDragPower(), (eng::Vec2{})) << "the taps moved the knight";
}

// A finger that lands on an offer on the left half and drags is the offer's, never the stick's.
TEST_F(TradeControlsTest, AFingerLandingOnAnOfferNeverWorksTheStick) {
  const eng::Vec2 at = onScreen("Offer1");
  ASSERT_LT(at.x, engine().get<eng::Renderer>()->width() / 2.0f) << "the first offer lies on the stick's half";
  game.touch(0, eng::TouchPhase::Began, at);
  game.step();
  for (int frame = 1; frame <= 10; ++frame) {
    game.touch(0, eng::TouchPhase::Moved, at + eng::Vec2{12.0f * frame, 0});
    game.step();
  }
  EXPECT_EQ(seller->selected(), 0);
  EXPECT_EQ(player().getComponent<game::PlayerMove>()->GetDragPower(), (eng::Vec2{}));
}

TEST_F(TradeControlsTest, MouseClicksWorkTheButtons) {
  game.click(onScreen("Offer6"));
  game.step();
  EXPECT_EQ(seller->selected(), 5);
  game.click(onScreen("Deal/Buy"));
  game.step();
  EXPECT_EQ(sold(), Names{"Weapon D"});
}

// Up or the right stick leaned right steps to the next offer on sale, leaned left to the
// previous one, wrapping and skipping sold ones; back buys; a press of the right stick closes.
TEST_F(TradeControlsTest, ThePadStepsThroughTheOffersBuysAndCloses) {
  pad(eng::PadButton::Up);
  EXPECT_EQ(seller->selected(), 0) << "the first offer first";
  lean(-0.8f);
  EXPECT_EQ(seller->selected(), 5) << "back round to the last";
  lean(-0.9f);
  EXPECT_EQ(seller->selected(), 5) << "one step per lean";
  lean(0);
  pad(eng::PadButton::Back);
  EXPECT_EQ(sold(), Names{"Weapon D"});
  pad(eng::PadButton::Up);
  EXPECT_EQ(seller->selected(), 0) << "after a purchase stepping starts over";
  lean(-0.8f);
  EXPECT_EQ(seller->selected(), 4) << "the sold sixth is skipped";
  lean(0);
  lean(0.8f);
  EXPECT_EQ(seller->selected(), 0);
  lean(0.9f);
  EXPECT_EQ(seller->selected(), 0) << "one step per lean";
  pad(eng::PadButton::RightStick);
  EXPECT_FALSE(shown());
}

// Closed, the panel shows again once the knight has left and come back.
TEST_F(TradeControlsTest, AClosedPanelShowsAgainAfterLeavingAndComingBack) {
  tap("Close");
  trader->setPosition(player().position() + eng::Vec2{4, 0});
  game.stepSeconds(game::TradeSystem_APPROACH::kWatchSeconds + 0.02);
  trader->setPosition(player().position() + eng::Vec2{2, 0});
  game.stepSeconds(game::TradeSystem_APPROACH::kWatchSeconds + 0.02);
  EXPECT_TRUE(shown());
}

// The cost-free switch answers its key only while the developer chord is held; its caption
// shows while the mode is on, in the language of the moment.
TEST_F(TradeControlsTest, OnlyTheChordWithTheKeySwitchesCostFreeModeWithItsCaption) {
  eng::GameObject& caption = *engine().find("Canvas")->findChild("FreeMode");
  const auto press = [this](const char* key) {
    game.pressKey(key);
    game.step();
    game.releaseKey(key);
    game.step();
  };
  press("F");
  EXPECT_FALSE(game::TradeSystem_Status::FreeMode) << "the key alone";
  game.pressKey("M");
  press("F");
  EXPECT_FALSE(game::TradeSystem_Status::FreeMode) << "half the chord";
  game.pressKey("K");
  game.step();
  press("F");
  EXPECT_TRUE(game::TradeSystem_Status::FreeMode);
  EXPECT_TRUE(caption.activeSelf());
  EXPECT_EQ(caption.getComponent<eng::UIText>()->text, "Cost-free Mode Enabled");
  game::GameSetting::Instance(engine())->SwitchLanguage();
  press("F");
  press("F");
  EXPECT_TRUE(game::TradeSystem_Status::FreeMode);
  EXPECT_EQ(caption.getComponent<eng::UIText>()->text, game::SwitchFreeMode::kCaption.jp);
  press("F");
  EXPECT_FALSE(game::TradeSystem_Status::FreeMode);
  EXPECT_FALSE(caption.activeSelf());
}

}  // namespace
}  // namespace trade_test
