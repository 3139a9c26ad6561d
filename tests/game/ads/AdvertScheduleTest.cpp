// The advert schedule driven through the play scene with the local test provider: the
// interstitial at sign-triggered stage entries and its waiting interval, the rewarded advert
// and its hidden-adverts period, the announcement balloon, and the two device-clock timers.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <utility>

#include "engine/ads/LocalAdverts.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Canvas.h"
#include "game/ads/ADscript.h"
#include "game/flow/StageManager.h"
#include "game/ui/OpenCloseOptionUI.h"
#include "game/ui/TalkPopUp.h"
#include "tests/support/TestGame.h"

namespace {

using eng::AdvertResult;
using namespace std::chrono_literals;

// The announcement's balloon, found under the balloon singleton.
eng::GameObject* announcement(eng::Engine& engine) {
  // Takes the last child as the newest balloon. Null means that no balloon stands, which tests use
  // to check that nothing was announced.
  eng::GameObject& popUps = game::TalkPopUp::Instance(engine)->gameObject();
  return popUps.children().empty() ? nullptr : popUps.children().back();
}

class AdvertTest : public ::testing::Test {
 protected:
  AdvertTest() {
    // The clock is frozen at a fixed moment, 20000 days after its epoch, so the time a test takes
    // to run cannot end an interval. Tests move it on with setForward, and successive moves add
    // up.
    clock().freeze(eng::DeviceClock::TimePoint{} + 24h * 20000);
    // The scene's own first load has to finish first, or a test's stage entry would run into it.
    waitForLoad();
  }

  eng::Engine& engine() { return game.engine(); }
  eng::LocalAdverts& adverts() { return *engine().get<eng::LocalAdverts>(); }
  eng::DeviceClock& clock() { return *engine().get<eng::DeviceClock>(); }
  game::ADscript& schedule() { return *game::ADscript::Instance(engine()); }
  game::StageManager& manager() { return *game::StageManager::Instance(engine()); }
  eng::GameObject& noAdsButton() { return *schedule().NoADsButton; }

  void waitForLoad() {
    // The fade panel switching off marks the end of a load. The check sits in a void method
    // because ASSERT macros cannot be used directly in a constructor; a failure here leaves this
    // method but does not stop the caller.
    ASSERT_TRUE(game.stepUntil([this] { return !manager().fadepanel->gameObject().activeSelf(); }, 2000))
        << "the stage load never finished";
  }
  /// A stage entry through an exit sign, to its end.
  void enterByExitSign(int stage) {
    manager().SetStage(stage, true);
    waitForLoad();
  }
  /// The rewarded advert, ended with this result, and the frame that delivers it.
  void watchReward(AdvertResult result) {
    // The outcome is set before the advert is requested, so that the request ends with this
    // result.
    adverts().setOutcome(result);
    schedule().ShowAdforNoAds();
    game.step();
  }
  /// Whether an interstitial is shown at the next sign-triggered entry (forced to end Skipped,
  /// which starts no interval).
  bool nextEntryShowsInterstitial() {
    // Skipped serves as a probe: it leaves a log line to recognise the advert by, yet does not use
    // up the readiness being measured. It replaces whatever outcome the test had set before.
    adverts().setOutcome(AdvertResult::Skipped);
    eng::log::Capture log;
    // Goes to the other stage of the pair: from stage 1 to 2, and from anything else to 1.
    // Repeated calls therefore really change stage.
    enterByExitSign(manager().currentStage() == 1 ? 2 : 1);
    return log.contains("The Ads was skipped.");
  }
  // The schedule's flag, the banner and the button must agree. The last two follow the flag a
  // frame later, so callers step once more after a change.
  void expectAdvertsShown(bool shown) {
    EXPECT_EQ(schedule().ShowBannerAndInterstitialAds, shown);
    EXPECT_EQ(adverts().bannerShown(), shown);
    EXPECT_EQ(noAdsButton().activeSelf(), shown);
  }

  eng::testing::TestGame game{{.scene = "inGame", .adverts = true}};
};

TEST_F(AdvertTest, TheFirstSignTriggeredEntryShowsAnInterstitialWhileTheLoadGoesOnUnderIt) {
  EXPECT_FALSE(adverts().advertShowing()) << "the scene's own first load shows none";
  expectAdvertsShown(true);
  // This starts the entry without waiting for it, unlike enterByExitSign, so the states in between
  // can be looked at.
  manager().SetStage(1, true);
  ASSERT_TRUE(game.stepUntil([this] { return adverts().advertShowing(); }, 120));
  EXPECT_EQ(adverts().shownPlacement(), schedule().id.interstitial);
  EXPECT_TRUE(engine().time().held()) << "play holds under the advert";
  // Play time is held, yet the stage still has to change. If loading depended on play time, this
  // wait would run out.
  ASSERT_TRUE(game.stepUntil([this] { return manager().currentStage() == 1; }, 60));
  EXPECT_TRUE(adverts().advertShowing()) << "the stage is built under the advert";
  // It runs its countdown to the end, closes by itself and the load fades in.
  eng::log::Capture log;
  // No outcome was forced, so the advert has to close through its own countdown. The capture is
  // opened before this wait because the result is logged during it.
  ASSERT_TRUE(game.stepUntil([this] { return !adverts().advertShowing(); }, 400));
  EXPECT_FALSE(engine().time().held());
  waitForLoad();
  EXPECT_TRUE(log.contains("The Ads was successfully shown."));
  EXPECT_FALSE(schedule().ReadyToShowInterstitialAd);
}

TEST_F(AdvertTest, TheButtonOffersTheRewardAndTheGameReadsNoInputUnderItNotEvenThePressThatClosesIt) {
  game::OpenCloseOptionUI& options = *engine().findObjectOfType<game::OpenCloseOptionUI>();
  const eng::Renderer& screen = *engine().get<eng::Renderer>();
  game.click(eng::uiScreenRect(noAdsButton(), screen.width(), screen.height()).center());
  game.step(10);
  ASSERT_TRUE(adverts().advertShowing()) << "the no-adverts button shows the rewarded advert";
  EXPECT_EQ(adverts().shownPlacement(), schedule().id.reward);
  // Both rectangles are measured while the advert is up, since the close control belongs to it.
  const eng::Rect close = eng::uiScreenRect(*adverts().closeControl(), screen.width(), screen.height());
  const eng::Rect gear = eng::uiScreenRect(*engine().find("Options")->findChild("OptionButton"), screen.width(),
                                           screen.height());
  ASSERT_TRUE(close.overlaps(gear)) << "this checks a click on both";
  eng::log::Capture log;
  // Aims at the part shared by both rectangles, given that the close control starts inside the
  // gear and the gear ends inside the control. Along one axis, a control from 10 to 30 and a gear
  // from 0 to 24 give 10 to 24, so the click lands at 17.
  game.click(eng::Rect::fromMinMax(close.min(), gear.max()).center());
  game.step();
  // This is the line a skipped reward logs, so closing early counts as skipping and earns no
  // hidden period.
  EXPECT_TRUE(log.contains("継続して広告が表示されます")) << "the click closed the advert early";
  EXPECT_FALSE(options.isOpen) << "the settings gear under the close control stayed shut";
}

TEST(AdvertsNotReady, NoBannerNorInterstitialUntilTheServiceIsReady) {
  eng::testing::TestGame game({.adverts = true});
  eng::LocalAdverts& adverts = *game.engine().get<eng::LocalAdverts>();
  // The game is created without a scene so that the service can be made unready before the play
  // scene opens and asks for its banner.
  adverts.setReady(false);
  game.openScene("inGame");
  game::StageManager& manager = *game::StageManager::Instance(game.engine());
  game.stepSeconds(3);
  EXPECT_FALSE(adverts.bannerShown()) << "the banner waits for the service to be ready";
  manager.SetStage(1, true);
  game.stepSeconds(1.2);
  EXPECT_FALSE(adverts.advertShowing());
  // The stage entry must complete without an advert; waiting for a service that is not ready would
  // leave the player stuck.
  EXPECT_EQ(manager.currentStage(), 1);
  // The scene stays open, so the banner has to appear because the schedule notices the change, not
  // because a scene starts afresh.
  adverts.setReady(true);
  game.step(2);
  EXPECT_TRUE(adverts.bannerShown());
}

struct InterstitialCase {
  AdvertResult result;
  const char* logLine;
  bool intervalStarts;
};
// GoogleTest calls this to describe a parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const InterstitialCase& c, std::ostream* out) { *out << eng::resultName(c.result); }

class InterstitialResult : public AdvertTest, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialResult, OnlyAFinishedOneStartsTheWaitingInterval) {
  const InterstitialCase c = GetParam();
  adverts().setOutcome(c.result);
  eng::log::Capture log;
  enterByExitSign(1);
  // Counted before the probe below, which makes its own entry and can log the skipped line a
  // second time.
  EXPECT_EQ(log.count(c.logLine), 1u);
  EXPECT_EQ(schedule().ReadyToShowInterstitialAd, !c.intervalStarts);
  // The flag alone is not enough: a second entry confirms that the schedule acts on it.
  EXPECT_EQ(nextEntryShowsInterstitial(), !c.intervalStarts);
}

INSTANTIATE_TEST_SUITE_P(Results, InterstitialResult,
                         ::testing::Values(InterstitialCase{AdvertResult::Failed, "The Ads failed to be shown.", false},
                                           InterstitialCase{AdvertResult::Skipped, "The Ads was skipped.", false},
                                           InterstitialCase{AdvertResult::Finished, "The Ads was successfully shown.",
                                                            true}),
                         [](const auto& param) { return std::string(eng::resultName(param.param.result)); });

TEST_F(AdvertTest, SettingTheClockForwardEndsTheWaitingIntervalAtTheNextFrame) {
  adverts().setOutcome(AdvertResult::Finished);
  enterByExitSign(1);
  ASSERT_FALSE(schedule().ReadyToShowInterstitialAd);
  // Stops one second short of the interval, and the frozen clock adds nothing during the three
  // frames. With an interval of 5 minutes this would be 4:59, still waiting, and the extra second
  // below makes it 5:00.
  clock().setForward(std::chrono::minutes(schedule().interstitial_interval) - 1s);
  game.step(3);
  EXPECT_FALSE(schedule().ReadyToShowInterstitialAd) << "only whole minutes count";
  clock().setForward(1s);
  game.step();
  EXPECT_TRUE(schedule().ReadyToShowInterstitialAd);
  EXPECT_TRUE(nextEntryShowsInterstitial());
}

TEST_F(AdvertTest, AWatchedRewardHidesEveryAdvertUntilThePeriodEnds) {
  eng::log::Capture log;
  watchReward(AdvertResult::Finished);
  EXPECT_TRUE(log.contains("広告が30分間非表示になります"));
  // The reward's frame changes the flag; this further frame lets the banner and the button follow.
  game.step();
  expectAdvertsShown(false);
  EXPECT_FALSE(nextEntryShowsInterstitial());

  clock().setForward(std::chrono::minutes(schedule().NoAdsTime) - 1s);
  game.step(3);
  EXPECT_FALSE(schedule().ShowBannerAndInterstitialAds);
  clock().setForward(1s);
  game.step();
  // The flag turns in the first frame after the period, so it is checked alone here, and the
  // banner and button one frame later.
  EXPECT_TRUE(schedule().ShowBannerAndInterstitialAds) << "the period ends at the next frame";
  game.step();
  expectAdvertsShown(true);
  EXPECT_TRUE(nextEntryShowsInterstitial());
}

TEST_F(AdvertTest, ANewSceneStartsWithAdvertsAllowedAndTheBannerShown) {
  watchReward(AdvertResult::Finished);
  game.step();
  ASSERT_FALSE(adverts().bannerShown());
  // The clock is not moved, so the hidden period has not run out; the adverts return because the
  // new scene brings a fresh schedule. The helpers look the schedule up at each call and so read
  // the new one.
  game.openScene("Start");
  game.step(2);
  expectAdvertsShown(true);
  EXPECT_TRUE(schedule().ReadyToShowInterstitialAd);
}

struct RewardCase {
  AdvertResult result;
  const char* logLine;
};
void PrintTo(const RewardCase& c, std::ostream* out) { *out << eng::resultName(c.result); }

class RewardNotWatched : public AdvertTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardNotWatched, HidesNothing) {
  eng::log::Capture log;
  watchReward(GetParam().result);
  game.step(2);
  EXPECT_EQ(log.count(GetParam().logLine), 1u);
  expectAdvertsShown(true);
  // A balloon would promise hidden adverts that were not earned, so none may stand after a skipped
  // or failed reward.
  EXPECT_EQ(announcement(engine()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Results, RewardNotWatched,
                         ::testing::Values(RewardCase{AdvertResult::Skipped, "継続して広告が表示されます"},
                                           RewardCase{AdvertResult::Failed, "The Ads failed to be shown."}),
                         [](const auto& param) { return std::string(eng::resultName(param.param.result)); });

TEST_F(AdvertTest, TheAnnouncementStandsAtThePlayerOrWithoutOneAtTheScreenCentre) {
  eng::GameObject* player = engine().findWithTag("Player");
  player->setPosition({3, 1});
  watchReward(AdvertResult::Finished);
  eng::GameObject* balloon = announcement(engine());
  ASSERT_NE(balloon, nullptr);
  // Just the horizontal position is compared with the player's; the height is left unchecked.
  EXPECT_NEAR(balloon->position().x, 3, 1e-3);
  EXPECT_EQ(balloon->getComponentInChildren<eng::TextMesh>()->text, "Advertisement will hidden while 30 minutes.");

  // Ends the first hidden period before the second reward. The clock and the frames are separate
  // times: this call ends the period, while the 5.2 seconds of frames below outlast the balloon.
  clock().setForward(std::chrono::minutes(schedule().NoAdsTime));
  game.stepSeconds(5.2);
  // The old balloon must be gone, or the lookup after the second reward could find it instead of
  // the new one.
  ASSERT_EQ(announcement(engine()), nullptr) << "the balloon lives 5 seconds";
  engine().destroy(player);
  // A frame passes so that the player is really gone before the next announcement looks for one.
  game.step();
  watchReward(AdvertResult::Finished);
  balloon = announcement(engine());
  ASSERT_NE(balloon, nullptr);
  const eng::Renderer& screen = *engine().get<eng::Renderer>();
  // The balloon lives in the world and not on the canvas, so the middle of the screen is converted
  // to world coordinates before comparing.
  const eng::Vec2 centre = screen.screenToWorld({float(screen.width() / 2), float(screen.height() / 2)});
  EXPECT_NEAR(balloon->position().x, centre.x, 1e-3);
  EXPECT_NEAR(balloon->position().y, centre.y, 1e-3);
}

TEST(AdvertsOff, WithoutTheFlagNoAdvertIsDrawnAndTheScheduleDoesNothing) {
  eng::testing::TestGame game({.scene = "inGame"});
  game.step(5);
  game::ADscript& schedule = *game::ADscript::Instance(game.engine());
  EXPECT_EQ(game.engine().get<eng::AdvertService>(), nullptr);
  EXPECT_EQ(game.engine().find("Test Adverts"), nullptr);
  EXPECT_FALSE(schedule.NoADsButton->activeSelf());
  // Called directly, as the button is hidden. With no advert service registered, both requests
  // must return quietly and create no advert object.
  schedule.ShowInterstitial();
  schedule.ShowAdforNoAds();
  game.step();
  EXPECT_EQ(game.engine().find("Test Adverts"), nullptr);
}

}  // namespace
