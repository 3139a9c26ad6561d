#include "game/core/Registration.h"

namespace game {

void registerUiComponents(eng::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
