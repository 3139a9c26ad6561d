#include "game/world/WeatherManager.h"

#include <algorithm>

#include "game/core/SaveStore.h"

namespace game {

void WeatherManager::awake() {
  // Values edited by hand are brought back into range rather than trusted.
  timeofDay = std::clamp(saveStore().getFloat("timeofDay", 0.1f), 0.0f, 1.0f);
  status = std::clamp(saveStore().getInt("WeatherStatus", 2), 0, kRain);
}

void WeatherManager::Save() const {
  saveStore().setFloat("timeofDay", timeofDay);
  saveStore().setInt("WeatherStatus", status);
}

void WeatherManager::Advance() {
  float a = UpdateTime * static_cast<float>(DEBUG_timeSpeed);
  if (timeofDay < 1) {
    timeofDay += a / static_cast<float>(LengthofOneDay);
  } else {
    timeofDay = 0;
  }
  t += a;
  if (t > static_cast<float>(ChangeWeatherTime)) {
    t = 0;
    // The weather moves by one level at most, within 0..4.
    status = engine().random().range(std::max(status - 1, 0), std::min(status + 2, kRain + 1));
  }
}

eng::Sequence WeatherManager::Tick() {
  for (;;) {
    Advance();
    co_await eng::seconds(UpdateTime);
  }
}

}  // namespace game
