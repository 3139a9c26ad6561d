#include "game/core/Registration.h"

namespace game {

void registerCombatComponents(eng::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
