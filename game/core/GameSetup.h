#pragma once
// What the game adds to the engine: its component types and its first scene.
#include "engine/app/App.h"

namespace game {

eng::GameSetup gameSetup();

}  // namespace game
