/*
 * Runs the game's adverts: a banner, an interstitial between plays of a set interval, and a
 * rewarded advert that hides the others for a while. Two flags steer it, one for whether banner
 * and interstitials may appear and one for whether the next interstitial is due. An advert watched
 * to its end starts a Timer that lowers one flag and raises it again after some minutes. The
 * Banner sequence and update compare the first flag with what is on screen and follow it.
 */
#include "game/ads/ADscript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/core/Announcer.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

constexpr int kAnnouncementSeconds = 5;

// The device clock of the engine; a bare engine without one reads the system's.
const eng::DeviceClock& clockOf(const eng::Engine& engine) {
  // Static because Timer keeps the returned reference across its wait, long after this call has
  // ended.
  static const eng::DeviceClock system;
  const eng::DeviceClock* clock = engine.get<eng::DeviceClock>();
  return clock ? *clock : system;
}

// Replaces the first "{0}" only; a text without one comes back unchanged. With 30, "for {0} min"
// becomes "for 30 min".
std::string fill(std::string_view text, int minutes) {
  std::string out(text);
  const std::size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, std::to_string(minutes));
  return out;
}

}  // namespace

void ADscript::awake() {
  if (!CheckInstance()) return;
  defineCall("ShowAdforNoAds", [this] { ShowAdforNoAds(); });
  defineCall("WatchedInterstitialAd", [this] { WatchedInterstitialAd(); });
  defineCall("WatchedNoAds", [this] { WatchedNoAds(); });
  // Comes after the calls are defined, so they exist even when the settings are missing.
  if (!settings) return;  // the defaults, with the line that the missing asset wrote
  testMode = settings->testMode;
  interstitial_interval = settings->interstitial_interval;
  NoAdsTime = settings->NoAdsTime;
  google = settings->google;
  apple = settings->apple;
}

void ADscript::start() {
  eng::AdvertService* ads = service();
  // Leaves before Banner is started, which uses service() without testing it for null.
  if (ads == nullptr) return;  // no adverts in this run
  eng::log::info("Play with Android");
  id = google;
  ShowBannerAndInterstitialAds = true;
  ReadyToShowInterstitialAd = true;
  ads->initialize(id.game, testMode);
  startSequence(Banner());
}

// Waits until the service is ready, then checks the flag once a frame. bannerShown_ records the
// last request, so show and hide are called on a change and not in each frame.
eng::Sequence ADscript::Banner() {
  while (!service()->isReady()) co_await eng::nextFrame();
  service()->setBannerPosition(eng::BannerPosition::TopLeft);
  bannerShown_ = false;
  for (;;) {
    if (ShowBannerAndInterstitialAds && !bannerShown_) {
      service()->showBanner(id.banner);
      bannerShown_ = true;
    } else if (!ShowBannerAndInterstitialAds && bannerShown_) {
      service()->hideBanner();
      bannerShown_ = false;
    }
    // Gives control back to the engine; without it the endless loop would hold up the frame.
    co_await eng::nextFrame();
  }
}

void ADscript::update() {
  // Offers the button only while there are adverts to remove, and calls setActive only when the
  // state differs.
  if (NoADsButton && NoADsButton->activeSelf() != ShowBannerAndInterstitialAds)
    NoADsButton->setActive(ShowBannerAndInterstitialAds);
}

void ADscript::ShowInterstitial() {
  eng::AdvertService* ads = service();
  if (!ShowBannerAndInterstitialAds || !ReadyToShowInterstitialAd || !ads || !ads->isInitialized() || !ads->isReady())
    return;
  ads->show(id.interstitial, callback(&ADscript::InterstitialResult));
}

// Only a finished advert starts the pause between interstitials; after a failed or skipped one the
// next may be shown at once.
void ADscript::InterstitialResult(eng::AdvertResult result) {
  switch (result) {
    case eng::AdvertResult::Failed: eng::log::info("The Ads failed to be shown."); break;
    case eng::AdvertResult::Skipped: eng::log::info("The Ads was skipped."); break;
    case eng::AdvertResult::Finished:
      WatchedInterstitialAd();
      eng::log::info("The Ads was successfully shown.");
      break;
  }
}

void ADscript::ShowAdforNoAds() {
  eng::AdvertService* ads = service();
  if (!ads || !ads->isInitialized()) return;
  ads->show(id.reward, callback(&ADscript::RewardResult));
}

void ADscript::RewardResult(eng::AdvertResult result) {
  switch (result) {
    case eng::AdvertResult::Failed: eng::log::info("The Ads failed to be shown."); break;
    case eng::AdvertResult::Skipped: eng::log::info("継続して広告が表示されます"); break;
    case eng::AdvertResult::Finished: {
      const LocalizedString text{fill("Advertisement will hidden while {0} minutes.", NoAdsTime),
                                 fill("広告は{0}分間非表示になります", NoAdsTime)};
      // The message is optional: without an Announcer the reward below still takes effect.
      if (Announcer* balloons = Announcer::Instance(engine()))
        balloons->Talk(text, kAnnouncementSeconds, AnnouncementPoint());
      WatchedNoAds();
      eng::log::info(fill("広告が{0}分間非表示になります", NoAdsTime));
      break;
    }
  }
}

// The result can arrive after this component is gone, so the function holds an eng::Ref and tests
// it before calling the member, where a plain this could dangle.
std::function<void(eng::AdvertResult)> ADscript::callback(void (ADscript::*react)(eng::AdvertResult)) {
  eng::Ref<ADscript> self(this);
  return [self, react](eng::AdvertResult result) {
    if (self) (self.get()->*react)(result);
  };
}

// Prefers the player's position, then the world point at the middle of the screen, and falls back
// to a default Vec2 without a renderer.
eng::Vec2 ADscript::AnnouncementPoint() {
  if (eng::GameObject* player = engine().findWithTag(Tags::Player)) return player->position();
  const eng::Renderer* renderer = engine().get<eng::Renderer>();
  if (renderer == nullptr) return {};
  // The screen's centre in whole pixels.
  const eng::Vec2 centre{static_cast<float>(renderer->width() / 2), static_cast<float>(renderer->height() / 2)};
  return renderer->screenToWorld(centre);
}

void ADscript::WatchedInterstitialAd() {
  startSequence(Timer(&ADscript::ReadyToShowInterstitialAd, &ADscript::interstitialTimer_, interstitial_interval));
}

void ADscript::WatchedNoAds() {
  startSequence(Timer(&ADscript::ShowBannerAndInterstitialAds, &ADscript::hiddenTimer_, NoAdsTime));
}

// Lowers the flag, waits, and raises it only if no newer timer has started on the same counter.
// With 30 minutes and rewards at minute 0 and 20, the first timer wakes at 30, finds the counter
// at 2 instead of its own 1 and does nothing; the second raises the flag at 50.
eng::Sequence ADscript::Timer(bool ADscript::*flag, int ADscript::*latest, int minutes) {
  const int timer = ++(this->*latest);
  const eng::DeviceClock& clock = clockOf(engine());
  const eng::DeviceClock::TimePoint noted = clock.now();
  this->*flag = false;
  co_await eng::until([&clock, noted, minutes] { return clock.wholeMinutesSince(noted) >= minutes; });
  if (timer == this->*latest) this->*flag = true;
}

}  // namespace game
