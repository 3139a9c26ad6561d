#pragma once
// The advert schedule, one per playing scene: keeps the banner shown while adverts are allowed,
// shows an interstitial at a sign-triggered stage entry at most once per waiting interval, and
// offers a rewarded advert on the no-adverts button whose full viewing hides every advert for
// `NoAdsTime` minutes. Both timers count whole minutes on the device's clock. Without an
// advertising service (the game started without --adverts) it does nothing.
#include "engine/ads/AdvertService.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Handle.h"
#include "game/ads/AdvertSettings.h"
#include "game/core/AdvertSchedule.h"
#include "game/core/DataAsset.h"
#include "game/core/SceneSingleton.h"

namespace game {

class ADscript : public SceneSingleton<ADscript>, public AdvertSchedule {
 public:
  using SceneSingleton<ADscript>::Instance;  // the singleton itself, not the service it offers
  using ID = AdvertSettings::ID;

  eng::ObjectRef NoADsButton;
  /// Where testMode, the intervals and the identifiers come from.
  AssetRef<AdvertSettings> settings;

  bool testMode = true;
  int interstitial_interval = 3;  // minutes
  int NoAdsTime = 30;             // minutes
  ID google;
  ID apple;  // not read on Android, nor here

  bool ShowBannerAndInterstitialAds = false;
  bool ReadyToShowInterstitialAd = false;
  ID id;

  void awake() override;
  void start() override;
  void update() override;

  void ShowInterstitial() override;
  void ShowAdforNoAds();
  void WatchedInterstitialAd();
  void WatchedNoAds();

 private:
  eng::Sequence Banner();
  /// Keeps the flag false until `minutes` whole minutes have passed on the device clock; a
  /// newer timer of the same flag (counted in `latest`) takes over from an older one.
  eng::Sequence Timer(bool ADscript::*flag, int ADscript::*latest, int minutes);
  void InterstitialResult(eng::AdvertResult result);
  void RewardResult(eng::AdvertResult result);
  /// The result callback for the service: dropped once this component is gone.
  std::function<void(eng::AdvertResult)> callback(void (ADscript::*react)(eng::AdvertResult));
  eng::Vec2 AnnouncementPoint();

  eng::AdvertService* service() const { return engine().get<eng::AdvertService>(); }

  bool bannerShown_ = false;
  int hiddenTimer_ = 0, interstitialTimer_ = 0;
};

}  // namespace game
