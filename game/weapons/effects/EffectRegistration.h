#pragma once
// The additional effects' component types and their designer fields.
#include "engine/data/ComponentRegistry.h"

namespace game {

void registerEffectComponents(eng::ComponentRegistry& registry);

}  // namespace game
