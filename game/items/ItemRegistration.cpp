#include "game/core/Registration.h"
#include "game/items/JewelUnit.h"
#include "game/items/TradeSystemLoad.h"

namespace game {

void registerItemComponents(eng::ComponentRegistry& registry) {
  registry.add<TradeSystem_Load>("TradeSystem_Load");
  registry.add<JewelUnit>("JewelUnit");
}

}  // namespace game
