#pragma once
// The advertising service as the game uses it: initialise with a game identifier and a test
// flag, ask whether it is initialised and ready, place, show and hide the banner, and show an
// advert by placement with a result reported once, on the main loop. Providers (the local test
// provider here, a network one later) implement it; the game finds it as
// engine.get<AdvertService>(), which is null when the game runs without adverts.
#include <functional>
#include <string_view>

namespace eng {

enum class AdvertResult { Failed, Skipped, Finished };

enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

class AdvertService {
 public:
  virtual ~AdvertService() = default;

  /// Starts the service; the other operations work once isInitialized() answers true.
  virtual void initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool isInitialized() const = 0;
  /// Whether an advert can be shown now.
  virtual bool isReady() const = 0;
  virtual void setBannerPosition(BannerPosition position) = 0;
  /// Shows the banner of the placement; it stays until hidden.
  virtual void showBanner(std::string_view placement) = 0;
  /// Hides the banner and keeps it for the next showBanner.
  virtual void hideBanner() = 0;
  /// Shows an advert of the placement; onResult is called once afterwards, at the start of a
  /// frame on the main loop, never from inside this call.
  virtual void show(std::string_view placement, std::function<void(AdvertResult)> onResult) = 0;
};

/// "Failed", "Skipped" or "Finished", for log lines.
constexpr const char* resultName(AdvertResult result) {
  switch (result) {
    case AdvertResult::Failed: return "Failed";
    case AdvertResult::Skipped: return "Skipped";
    case AdvertResult::Finished: return "Finished";
  }
  return "?";
}

}  // namespace eng
