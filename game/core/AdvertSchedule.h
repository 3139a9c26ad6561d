#pragma once
// The advert schedule as the stage manager reaches it: an interstitial advert at a stage entry
// made through an exit sign. The advert schedule (game/ads) implements it; the stage manager
// finds it with AdvertSchedule::Instance(engine()).
#include "game/core/SceneLookup.h"

namespace game {

class AdvertSchedule : public SceneService<AdvertSchedule> {
 public:
  /// Shows an interstitial advert when the schedule allows one now; never waits for it.
  virtual void ShowInterstitial() = 0;

 protected:
  ~AdvertSchedule() = default;
};

}  // namespace game
