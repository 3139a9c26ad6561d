// The local test provider: readiness after initialising, the banner, a full-screen advert that
// holds play, ends Finished after its countdown or Skipped by any close control, and reports
// once at the start of a later frame.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/ads/LocalAdverts.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"
#include "tests/support/TestGame.h"

namespace {

using eng::AdvertResult;

// Each test starts with a service that is ready: initialising takes effect at the next frame, so
// the constructor steps once after asking for it. That one frame also counts in the times that
// tests measure.
class LocalAdvertsTest : public ::testing::Test {
 protected:
  LocalAdvertsTest() {
    adverts().initialize("game", true);
    game.step();
  }
  eng::LocalAdverts& adverts() { return *game.engine().get<eng::LocalAdverts>(); }
  /// Shows an advert whose results are counted.
  void show() {
    // The callback writes into the fixture. Counting the calls as well as keeping the last result
    // lets a test notice an advert that reports twice.
    adverts().show("interstitial", [this](AdvertResult r) {
      ++reports;
      result = r;
    });
  }
  // Works out the control's centre from the current screen size instead of fixed pixels. The
  // control is dereferenced unchecked, so call this only while an advert shows.
  eng::Vec2 closeCentre() {
    const eng::Renderer& r = game.app().renderer();
    return eng::uiScreenRect(*adverts().closeControl(), r.width(), r.height()).center();
  }

  eng::testing::TestGame game{{.adverts = true}};
  int reports = 0;
  std::optional<AdvertResult> result;
};

TEST_F(LocalAdvertsTest, InitialisedAtTheNextFrameAndNotReadyWhileAnAdvertShows) {
  // The fixture's own game is already initialised, so the state before that needs a second game.
  eng::testing::TestGame fresh({.adverts = true});
  eng::LocalAdverts& service = *fresh.engine().get<eng::LocalAdverts>();
  service.show("interstitial", [this](AdvertResult r) { result = r; });
  fresh.step();
  EXPECT_EQ(result, AdvertResult::Failed) << "before initialising";
  service.initialize("game", true);
  EXPECT_FALSE(service.isInitialized());
  fresh.step();
  EXPECT_TRUE(service.isReady());

  show();
  EXPECT_FALSE(adverts().isReady());
  EXPECT_EQ(reports, 0) << "never from inside show()";
  // Its callback overwrites the same result, so the Failed read after the step belongs to this
  // second advert while the first is still showing.
  show();  // a second one while the first covers the screen
  game.step();
  EXPECT_EQ(result, AdvertResult::Failed);
  EXPECT_TRUE(adverts().advertShowing()) << "the first goes on";
}

TEST_F(LocalAdvertsTest, TheBannerShowsAndHidesInItsCorner) {
  adverts().setBannerPosition(eng::BannerPosition::TopLeft);
  adverts().showBanner("banner");
  ASSERT_TRUE(adverts().bannerShown());
  const eng::Renderer& r = game.app().renderer();
  const eng::Rect rect = eng::uiScreenRect(*adverts().banner(), r.width(), r.height());
  // Screen y grows upwards and a rect starts at its lower edge, so the top corner's y is the
  // screen height less the banner's height.
  EXPECT_EQ(rect, (eng::Rect{0, float(r.height()) - eng::LocalAdverts::kBannerHeight, eng::LocalAdverts::kBannerWidth,
                             eng::LocalAdverts::kBannerHeight}));
  adverts().hideBanner();
  EXPECT_FALSE(adverts().bannerShown());
}

TEST_F(LocalAdvertsTest, AnAdvertHoldsPlayAndFinishesOnceAfterItsCountdown) {
  adverts().setAdvertSeconds(2);
  show();
  EXPECT_TRUE(game.engine().time().held());
  // Two seconds are about 120 frames at sixty a second; the limit of 200 ends the wait if no
  // report comes.
  game.stepUntil([this] { return reports > 0; }, 200);
  EXPECT_EQ(result, AdvertResult::Finished);
  // Unscaled time is measured because it runs on while play is held. The two extra frames leave
  // room for the fixture's first step and for the report coming a frame later.
  EXPECT_NEAR(game.engine().time().unscaledTime(), 2 + 2.0 / 60, 2.5 / 60) << "about its length";
  EXPECT_FALSE(game.engine().time().held());
  // More frames after the report would bring out a second one.
  game.step(10);
  EXPECT_EQ(reports, 1);
}

// The values index kCloseNames, so both lists must keep the same order.
enum class Close { Escape, PadEast, PadStart, Click, Touch };
constexpr const char* kCloseNames[] = {"Escape", "PadEast", "PadStart", "Click", "Touch"};
// GoogleTest finds this by argument lookup and prints the name in failures instead of raw bytes.
void PrintTo(Close c, std::ostream* out) { *out << kCloseNames[static_cast<int>(c)]; }

class CloseControl : public LocalAdvertsTest, public ::testing::WithParamInterface<Close> {
 protected:
  // Only injects the input; the test must step a frame afterwards for the advert to see it.
  void press(Close control) {
    eng::Input& input = game.input();
    switch (control) {
      case Close::Escape: game.pressKey("Escape"); break;
      case Close::PadEast: input.injectPadButton(0, eng::PadButton::East, true); break;
      case Close::PadStart: input.injectPadButton(0, eng::PadButton::Start, true); break;
      case Close::Click:
        input.injectMouseMove(closeCentre());
        input.injectMouseButton(eng::MouseButton::Left, true);
        break;
      case Close::Touch: game.touch(0, eng::TouchPhase::Began, closeCentre()); break;
    }
  }
};

TEST_P(CloseControl, ClosingBeforeTheEndSkips) {
  show();
  // Half a second at sixty frames a second, which must stay shorter than the default advert length
  // or the result would be Finished.
  game.step(30);
  press(GetParam());
  game.step();
  EXPECT_EQ(result, AdvertResult::Skipped);
  EXPECT_FALSE(adverts().advertShowing());
  EXPECT_FALSE(game.engine().time().held());
}

// The last argument names each case after its control, as in
// Controls/CloseControl.ClosingBeforeTheEndSkips/Escape.
INSTANTIATE_TEST_SUITE_P(Controls, CloseControl,
                         ::testing::Values(Close::Escape, Close::PadEast, Close::PadStart, Close::Click, Close::Touch),
                         [](const auto& param) { return std::string(kCloseNames[static_cast<int>(param.param)]); });

TEST_F(LocalAdvertsTest, AClickBesideTheCloseControlDoesNotClose) {
  show();
  game.input().injectMouseMove(closeCentre() - eng::Vec2{200, 200});
  game.input().injectMouseButton(eng::MouseButton::Left, true);
  game.step(2);
  EXPECT_TRUE(adverts().advertShowing());
}

TEST_F(LocalAdvertsTest, ASetOutcomeEndsEveryAdvertAtTheNextFrameUndrawn) {
  for (AdvertResult forced : {AdvertResult::Failed, AdvertResult::Skipped, AdvertResult::Finished}) {
    // Each round forces a different result from the one before, so a value left over from the last
    // round cannot pass for a new report.
    adverts().setOutcome(forced);
    show();
    EXPECT_FALSE(adverts().advertShowing());
    game.step();
    EXPECT_EQ(result, forced);
  }
  EXPECT_EQ(reports, 3);
}

}  // namespace
