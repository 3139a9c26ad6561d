#include "game/core/Registration.h"

namespace game {

void registerWorldComponents(eng::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
