#pragma once
// The save store of the running game, for the status records and components that load and
// save progress.
#include "engine/core/Engine.h"
#include "engine/store/Store.h"

namespace game {

inline eng::Store& saveStore() { return *eng::Engine::current()->get<eng::Store>(); }

}  // namespace game
