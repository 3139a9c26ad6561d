#include "game/core/Registration.h"
#include "game/world/WeatherManager.h"

namespace game {

void registerWorldComponents(eng::ComponentRegistry& registry) {
  registry.add<WeatherManager>("WeatherManager")
      .field("DEBUG_timeSpeed", &WeatherManager::DEBUG_timeSpeed)
      .field("UpdateTime", &WeatherManager::UpdateTime)
      .field("ChangeWeatherTime", &WeatherManager::ChangeWeatherTime)
      .field("LengthofOneDay", &WeatherManager::LengthofOneDay);
}

}  // namespace game
