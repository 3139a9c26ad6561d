/*
 * Describes the jewels and the purse to the game's status records, each as a name, the moment it
 * is saved and a set of callbacks for starting, loading, saving, erasing and maximising. Nothing
 * is loaded or saved here; the callbacks run when the records call them.
 */
#include "game/core/Registration.h"
#include "game/core/StatusRecords.h"
#include "game/items/JewelUnitStatus.h"
#include "game/items/TradeSystemStatus.h"

namespace game {
namespace {

// Delete is also the name of taking one jewel away.
constexpr auto kDeleteJewels = [](eng::Store& store) { JewelUnit_Status::Delete(store); };

}  // namespace

void registerItemRecords(StatusRecords& records) {
  records.add({.name = "jewels",
               .savedAt = {SaveMoment::PlayStage},
               .startNewRun = &JewelUnit_Status::StartNewRun,
               .load = throughStore<&JewelUnit_Status::Load>(),
               .save = throughStore<&JewelUnit_Status::Save>(),
               .forgetLostRun = kDeleteJewels,
               .erase = kDeleteJewels,
               .maximise = &JewelUnit_Status::MAXING});
  // Unlike the jewels, the purse gives no forgetLostRun callback, so losing a run has no purse
  // step of its own.
  records.add({.name = "purse",
               .savedAt = {SaveMoment::PlayStage},
               .startNewRun = &TradeSystem_Status::StartNewRun,
               .load = throughStore<&TradeSystem_Status::Load>(),
               .save = throughStore<&TradeSystem_Status::Save>(),
               .erase = &TradeSystem_Status::Delete,
               .maximise = &TradeSystem_Status::MAXING});
}

}  // namespace game
