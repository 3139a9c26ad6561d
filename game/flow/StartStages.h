#pragma once
// The hub's table from saved progress to the hub stage it shows.
#include "game/core/DataAsset.h"
#include "game/core/SceneSingleton.h"
#include "game/flow/StageData.h"

namespace game {

class StartStages : public SceneSingleton<StartStages> {
 public:
  AssetRef<StartStage> startstageData;

  /// The first entry whose range holds the number; the first entry when none does.
  int GetStartStageNumber(int number) const;
};

}  // namespace game
