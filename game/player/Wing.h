#pragma once
// Wing kinds as data: a Wing is one kind's lift, flight time and animations; Wings lists the kinds
// the game offers.
//
//   {"kind": "Wing", "name": "Reaper's Wing", "power": 3, "glindTime": 3, "animationSet": "ReapersWing"}
//   {"kind": "Wings", "name": "Wings", "wing": ["Reaper's Wing", "Ember Wing"]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"
#include "game/core/DataAsset.h"
#include "game/player/animation/AnimationAssets.h"

namespace game {

struct Wing {
  static constexpr const char* kKind = "Wing";
  static constexpr float kDefaultPower = 3;
  static constexpr float kDefaultGlideTime = 3;
  static constexpr float kMostPower = 100;      // a lift beyond this would throw the knight off the map
  static constexpr float kMostGlideTime = 600;  // seconds

  std::string name;
  float power = kDefaultPower;          // lift strength: the force is power × 5
  float glindTime = kDefaultGlideTime;  // seconds of flight per landing
  AssetRef<AnimationSet> animationSet;  // "Fly_R", "Fly_L", "Rest_R", "Rest_L"

  static Wing read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library);
};

struct Wings {
  static constexpr const char* kKind = "Wings";

  std::vector<AssetRef<Wing>> wing;

  static Wings read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library);
};

}  // namespace game
