#pragma once
// The advert schedule's settings as a data asset: the service's identifiers of both phone
// platforms, the test-mode flag and the two intervals in minutes.
//   {"kind": "AdvertSettings", "name": "default", "testMode": true,
//    "interstitial_interval": 3, "NoAdsTime": 30,
//    "google": {"game": .., "banner": .., "interstitial": .., "reward": ..}, "apple": {..}}
#include <string>
#include <string_view>

#include "engine/data/Value.h"

namespace game {

struct AdvertSettings {
  static constexpr const char* kKind = "AdvertSettings";
  static constexpr int kMaxMinutes = 7 * 24 * 60;  // a week

  /// The service's identifiers: the game's and its three placements.
  struct ID {
    std::string game, banner, interstitial, reward;
  };

  bool testMode = true;
  int interstitial_interval = 3;
  int NoAdsTime = 30;
  ID google;
  ID apple;

  static AdvertSettings read(const eng::Value& asset, std::string_view source);
};

}  // namespace game
