#include "game/core/Registration.h"

namespace game {

void registerAnimationComponents(eng::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
