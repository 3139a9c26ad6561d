/*
 * Keeps a clock and a weather level that move together in Advance, called by the Tick sequence
 * once per UpdateTime. awake loads both from the store before ticking moves them; Save and Delete
 * work on the same two keys.
 */
#include "game/world/WeatherManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {

int nextWeather(int status, eng::Random& random) {
  // The upper bound is exclusive: level 2 gives 1, 2 or 3, level 0 gives 0 or 1, and level 4 gives
  // 3 or 4.
  return random.range(std::max(status - 1, 0), std::min(status + 2, WeatherManager::kRain + 1));
}

void WeatherManager::awake() { Load(*engine().get<eng::Store>()); }

void WeatherManager::Load(eng::Store& store) {
  // Values edited by hand are brought back into range rather than trusted.
  timeOfDay_ = std::clamp(store.getFloat(SaveKeys::TimeOfDay, 0.1f), 0.0f, 1.0f);
  status_ = std::clamp(store.getInt(SaveKeys::WeatherStatus, 2), 0, kRain);
}

void WeatherManager::Save(eng::Store& store) const {
  store.setFloat(SaveKeys::TimeOfDay, timeOfDay_);
  store.setInt(SaveKeys::WeatherStatus, status_);
}

void WeatherManager::Delete(eng::Store& store) {
  store.deleteKey(SaveKeys::TimeOfDay);
  store.deleteKey(SaveKeys::WeatherStatus);
}

void WeatherManager::Advance() {
  const float elapsed = UpdateTime * static_cast<float>(DEBUG_timeSpeed);
  if (timeOfDay_ < 1) {
    timeOfDay_ += elapsed / static_cast<float>(LengthofOneDay);
  } else {
    // The clock can stand at 1 or slightly above for one tick before it wraps.
    timeOfDay_ = 0;
  }
  sinceWeatherChange_ += elapsed;
  // Strictly greater: with the defaults the weather is redrawn on the 301st tick.
  if (sinceWeatherChange_ > static_cast<float>(ChangeWeatherTime)) {
    sinceWeatherChange_ = 0;
    status_ = nextWeather(status_, engine().random());
  }
}

eng::Sequence WeatherManager::Tick() {
  for (;;) {
    // Advances before the first wait, so enabling the component already counts as a tick.
    Advance();
    co_await eng::seconds(UpdateTime);
  }
}

}  // namespace game
