#pragma once
// The advertising service that runs here, without a network: a banner strip marked
// "TEST ADVERT" in its corner and full-screen test adverts with a countdown and a close control
// (a touch or click on it, Escape, or the pad's east or start button). An advert closed before
// its countdown ends is Skipped; one that runs to the end is Finished. While an advert covers
// the screen, game time is held (as a phone holds an app under a full-screen advert), the game
// reads no input, and what was held when it opened or closed is released. Results are delivered at the start of a
// later frame, on the main loop.
//
// Tests set its readiness, its length, and an outcome that every advert ends with at the next
// frame (Failed, Skipped or Finished) without being drawn.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdvertService.h"
#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace eng {

class Engine;
class GameObject;
class UIText;

class LocalAdverts : public System, public AdvertService {
 public:
  static constexpr float kBannerWidth = 340, kBannerHeight = 56;  // reference pixels of 1280 × 720
  static constexpr double kDefaultSeconds = 5;

  explicit LocalAdverts(Engine& engine);

  void initialize(std::string_view gameId, bool testMode) override;
  bool isInitialized() const override { return initialized_; }
  bool isReady() const override { return initialized_ && ready_ && !showing_; }
  void setBannerPosition(BannerPosition position) override;
  void showBanner(std::string_view placement) override;
  void hideBanner() override;
  void show(std::string_view placement, std::function<void(AdvertResult)> onResult) override;

  void beginFrame() override;

  // For tests and screenshots.
  void setReady(bool ready) { ready_ = ready; }
  void setAdvertSeconds(double seconds) { advertSeconds_ = seconds; }
  /// Every advert shown from now on ends at the next frame with this result, undrawn.
  void setOutcome(std::optional<AdvertResult> outcome) { outcome_ = outcome; }
  bool bannerShown() const;
  bool advertShowing() const { return showing_; }
  const std::string& shownPlacement() const { return placement_; }
  /// The banner strip and the advert's close control (null before initialize).
  GameObject* banner() const;
  GameObject* closeControl() const;

 private:
  struct Pending {
    std::function<void(AdvertResult)> onResult;
    AdvertResult result;
  };

  void build();
  void open();
  void close(AdvertResult result);
  bool closePressed() const;
  void report(std::function<void(AdvertResult)> onResult, AdvertResult result);

  Engine& engine_;
  ObjectRef root_, banner_, cover_, close_;
  Ref<UIText> countdown_;
  bool initializing_ = false, initialized_ = false, ready_ = true;
  bool showing_ = false, heldBefore_ = false;
  double advertSeconds_ = kDefaultSeconds, timeLeft_ = 0;
  std::optional<AdvertResult> outcome_;
  std::string placement_;
  std::function<void(AdvertResult)> onResult_;
  std::vector<Pending> pending_;
};

}  // namespace eng
