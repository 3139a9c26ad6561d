#pragma once
// The status records hold the run's state for as long as the app runs. A new app run (the
// program starting, or a test harness building a fresh game) begins them at a new game's values.
namespace game {

void startNewRun();

}  // namespace game
