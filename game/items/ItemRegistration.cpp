#include "engine/audio/ClipField.h"
#include "game/core/Registration.h"
#include "game/items/JewelUnit.h"
#include "game/items/SwitchFreeMode.h"
#include "game/items/TradeSystemApproach.h"
#include "game/items/TradeSystemLoad.h"
#include "game/items/TradeSystemMain.h"
#include "game/items/TradeSystemUI.h"

namespace game {

void registerItemComponents(eng::ComponentRegistry& registry) {
  // The trader: its presence and approach, its panel, the coin counter, the cost-free switch.
  registry.add<TradeSystem_Load>("TradeSystem_Load");
  registry.add<TradeSystem_APPROACH>("TradeSystem_APPROACH")
      .field("rate", &TradeSystem_APPROACH::rate)
      .field("showDistance", &TradeSystem_APPROACH::showDistance)
      .field("tradeUI", &TradeSystem_APPROACH::tradeUI);
  registry.add<TradeSystem_MAIN>("TradeSystem_MAIN")
      .field("buyText", &TradeSystem_MAIN::buyText)
      .field("cannotBuyText", &TradeSystem_MAIN::cannotBuyText)
      .field("set", &TradeSystem_MAIN::set)
      .field("frame", &TradeSystem_MAIN::frame)
      .field("icons", &TradeSystem_MAIN::icons)
      .field("prices", &TradeSystem_MAIN::prices)
      .field("buys", &TradeSystem_MAIN::buys)
      .field("weaponname", &TradeSystem_MAIN::weaponname)
      .field("cost", &TradeSystem_MAIN::cost)
      .field("buy", &TradeSystem_MAIN::buy)
      .field("droppeditemPrefab", &TradeSystem_MAIN::droppeditemPrefab)
      .field("buysound", &TradeSystem_MAIN::buysound);
  registry.add<TradeSystem_UI>("TradeSystem_UI").field("cointext", &TradeSystem_UI::cointext);
  registry.add<SwitchFreeMode>("SwitchFreeMode")
      .field("freemodeUI", &SwitchFreeMode::freemodeUI)
      .field("switchKey", &SwitchFreeMode::switchKey);

  registry.add<JewelUnit>("JewelUnit");
}

}  // namespace game
