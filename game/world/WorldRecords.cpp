#include "game/core/Registration.h"
#include "game/core/StatusRecords.h"
#include "game/world/WeatherManager.h"

namespace game {

void registerWorldRecords(StatusRecords& records) {
  // The clock keeps running while a lost run waits for the hub, so it is saved on the way too.
  records.add({.name = "weather",
               .savedAt = {SaveMoment::AnyStage, SaveMoment::HubStart, SaveMoment::LeavingForHub},
               .load = throughSingleton<WeatherManager, &WeatherManager::Load>(),
               .save = throughSingleton<WeatherManager, &WeatherManager::Save>(),
               .erase = &WeatherManager::Delete});
}

}  // namespace game
