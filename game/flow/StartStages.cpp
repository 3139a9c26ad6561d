/*
 * Scans inclusive ranges in order to turn a progress number into a hub stage, so the earlier of
 * two overlapping entries wins.
 */
#include "game/flow/StartStages.h"

namespace game {

int StartStages::GetStartStageNumber(int number) const {
  // With no table or an empty one the answer is 0, and front() below has an entry to read.
  if (!startstageData || startstageData->data.empty()) return 0;
  for (const StartStage::Data& entry : startstageData->data) {
    if (entry.stagerange.min <= number && number <= entry.stagerange.max) return entry.StartStageNumber;
  }
  return startstageData->data.front().StartStageNumber;
}

}  // namespace game
