#pragma once
// The stage list as designer data: a stage (its asset name is its identity; what players read
// is its display name in both languages) with its music and layout variants, the ordered list
// of a scene's stages, and the hub's table that maps saved progress to the hub stage it shows.
//
//   {"kind": "StageData", "name": "Meadow Path", "displayName": {"en": "Meadow Path", "jp": "草原の小道"},
//    "music": "music/stage1",
//    "pattern": [{"template": "Stage1A", "min": [-2, -4], "max": [120, 30]}]}
//   {"kind": "Stages", "name": "Play", "data": ["Meadow Path", "Echo Cave"]}
//   {"kind": "StartStage", "name": "Hub",
//    "data": [{"stagerange": {"min": 0, "max": 1}, "StartStageNumber": 0}]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/data/Value.h"
#include "game/combat/Element.h"
#include "game/core/DataAsset.h"
#include "game/core/LocalizedString.h"

namespace game {

struct StageData {
  static constexpr const char* kKind = "StageData";

  struct Pattern {
    std::string stage;  // the template of the layout
    eng::Vec2 min;      // lower-left corner of the area the player and enemies may move in
    eng::Vec2 max;      // upper-right corner
  };

  std::string name;
  LocalizedString displayName;  // without one in the data, the asset name in both languages
  eng::AudioClipPtr music;  // may be absent: the music that plays goes on
  std::vector<Pattern> pattern;

  static StageData read(const eng::Value& asset, std::string_view source);
};

struct Stages {
  static constexpr const char* kKind = "Stages";

  std::vector<const StageData*> data;  // a named stage that is missing is logged and left out

  static Stages read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library);
};

struct StartStage {
  static constexpr const char* kKind = "StartStage";

  struct Data {
    IntMinMax stagerange;  // min and max, both included
    int StartStageNumber = 0;
  };
  std::vector<Data> data;

  static StartStage read(const eng::Value& asset, std::string_view source);
};

}  // namespace game
