#pragma once
// The time of day (0..1) and the weather level (0 clear .. 4 rain), advanced on a slow tick and
// saved with the progress.
#include "engine/core/Engine.h"
#include "game/core/SceneSingleton.h"

namespace game {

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

  /// Saves "timeofDay" and "WeatherStatus".
  void Save() const;
  float CurrentTimeOfDay() const { return timeofDay; }
  int CurrentStatus() const { return status; }
  int timeSpeed() const { return DEBUG_timeSpeed; }

 private:
  eng::Sequence Tick();
  void Advance();

  float timeofDay = 0.1f;
  int status = 2;
  float t = 0;
};

}  // namespace game
