#include "game/core/Registration.h"
#include "game/items/ProgressLoaders.h"

namespace game {

void registerItemComponents(eng::ComponentRegistry& registry) {
  registry.add<TradeSystem_Load>("TradeSystem_Load");
  registry.add<JewelUnit>("JewelUnit");
}

}  // namespace game
