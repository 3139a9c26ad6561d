#include "game/core/Registration.h"

namespace game {

void registerPlayerComponents(eng::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
