#include "game/core/Registration.h"

namespace game {

void registerFlowComponents(eng::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
