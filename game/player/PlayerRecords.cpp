/*
 * Registers the player's lasting states as records of callbacks, so the records' owner can reset,
 * load, save or erase them without knowing their classes. Each record names the moments at which
 * it is saved and fills in only the callbacks it needs.
 */
#include "game/core/Registration.h"
#include "game/core/StatusRecords.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/player/PlayerStyle.h"
#include "game/player/WingUnit.h"

namespace game {

void registerPlayerRecords(StatusRecords& records) {
  // The only record here with a step for a lost run: it drops the current hit points but keeps the
  // maximum and resistances.
  records.add({.name = "health",
               .savedAt = {SaveMoment::PlayStage},
               .startNewRun = &PlayerHealth_Status::StartNewRun,
               .load = throughStore<&PlayerHealth_Status::Set>(),
               .save = throughStore<&PlayerHealth_Status::Save>(),
               .forgetLostRun = &PlayerHealth_Status::ForgetHp,
               .erase = &PlayerHealth_Status::Delete,
               .maximise = &PlayerHealth_Status::MAXING});
  records.add({.name = "movement",
               .savedAt = {SaveMoment::PlayStage},
               .startNewRun = &PlayerMove_Status::StartNewRun,
               .load = throughStore<&PlayerMove_Status::Set>(),
               .save = throughStore<&PlayerMove_Status::Save>(),
               .erase = &PlayerMove_Status::Delete,
               .maximise = &PlayerMove_Status::MAXING});
  // Saved at two kinds of moment, unlike health and movement. The reset is a lambda because it is
  // a plain assignment.
  records.add({.name = "style",
               .savedAt = {SaveMoment::AnyStage, SaveMoment::HubStart},
               .startNewRun = [] { PlayerStyle::bodyStyle = PlayerStyle::kDefaultStyle; },
               .load = throughStore<&PlayerStyle::Load>(),
               .save = throughStore<&PlayerStyle::Save>(),
               .erase = &PlayerStyle::DeleteSaveFile});
  // Only reset for a new run; it has nothing to load, save or erase.
  records.add({.name = "wings", .startNewRun = &WingUnit::StartNewRun});
}

}  // namespace game
