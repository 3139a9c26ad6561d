#pragma once
// The time of day (0..1) and the weather level (0 clear .. 4 rain), advanced on a slow tick and
// saved with the progress.
#include "engine/core/Engine.h"
#include "game/core/SceneSingleton.h"

namespace eng {
class Random;
class Store;
}  // namespace eng

namespace game {

/// The next weather level: one step down, none or one up, within 0 .. 4, each equally likely.
int nextWeather(int status, eng::Random& random);

class WeatherManager : public SceneSingleton<WeatherManager> {
 public:
  static constexpr int kRain = 4;

  int DEBUG_timeSpeed = 1;
  float UpdateTime = 1;
  int ChangeWeatherTime = 300;
  int LengthofOneDay = 1440;

  /// Loads the time of day and the weather.
  void awake() override;
  void onEnable() override { startSequence(Tick()); }

  void Load(eng::Store& store);
  /// Saves "timeofDay" and "WeatherStatus".
  void Save(eng::Store& store) const;
  float CurrentTimeOfDay() const { return timeOfDay_; }
  int CurrentStatus() const { return status_; }
  int timeSpeed() const { return DEBUG_timeSpeed; }

  static void Delete(eng::Store& store);

 private:
  eng::Sequence Tick();
  void Advance();

  float timeOfDay_ = 0.1f;
  int status_ = 2;
  float sinceWeatherChange_ = 0;
};

}  // namespace game
