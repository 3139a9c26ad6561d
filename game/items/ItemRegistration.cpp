/*
 * Binds the item components to the names and field keys used in data. Each class is added under a
 * string, followed by one field call for each member that data may fill, and the member's type
 * decides how its value is read: the jewel kind of GetJewely goes through the codec declared in
 * JewelFields.h, which must therefore be included here. Members that are only working state are
 * left unbound, and what the components do stays in their own classes.
 */
#include "engine/audio/ClipField.h"
#include "game/core/Registration.h"
#include "game/items/CoinCounter.h"
#include "game/items/DiamondScript.h"
#include "game/items/JewelFields.h"
#include "game/items/JewelPickup.h"
#include "game/items/JewelPowers.h"
#include "game/items/JewelUI.h"
#include "game/items/JewelUnit.h"
#include "game/items/PickupColliders.h"
#include "game/items/SwitchFreeMode.h"
#include "game/items/TradeSystemApproach.h"
#include "game/items/TradeSystemLoad.h"
#include "game/items/TradeSystemMain.h"
#include "game/items/TradeSystemUI.h"

namespace game {
namespace {

// The sensor child of a pickup of kind P.
template <class P>
void pickupSensor(eng::ComponentRegistry& registry, std::string name) {
  // One template keeps the keys "parent" and "s" the same for every pickup kind. The component's
  // name is passed in because it cannot be derived from the type P.
  registry.add<PickupSensor<P>>(std::move(name))
      .field("parent", &PickupSensor<P>::parent)
      .field("s", &PickupSensor<P>::s);
}

}  // namespace

void registerItemComponents(eng::ComponentRegistry& registry) {
  // The trader: its presence and approach, its panel, the coin counter, the cost-free switch.
  registry.add<TradeSystem_Load>("TradeSystem_Load");
  registry.add<TradeSystem_APPROACH>("TradeSystem_APPROACH")
      .field("rate", &TradeSystem_APPROACH::rate)
      .field("showDistance", &TradeSystem_APPROACH::showDistance)
      .field("tradeUI", &TradeSystem_APPROACH::tradeUI);
  // The compiler checks that a member such as TradeSystem_MAIN::cost exists, but not that the
  // string beside it matches the data, so a key renamed here must be renamed in the data as well.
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


  // Coins and medicine.
  registry.add<Coin>("Coin")
      .field<bool>("Placed", &Coin::Placed)
      .field<eng::Ref<eng::Rigidbody>>("r", &Coin::r)
      .field("getClip", &Coin::getClip)
      .field("volume", &Coin::volume);
  // Coin declares neither Placed nor r itself, so &Coin::r points to a member of a base class, and
  // template deduction does not turn that into a pointer to a member of Coin. Naming the field
  // type leaves room for the conversion; Medicine's two are written the same way.
  registry.add<Medicine>("Medicine")
      .field<bool>("Placed", &Medicine::Placed)
      .field<eng::Ref<eng::Rigidbody>>("r", &Medicine::r)
      .field("healclip", &Medicine::healclip);
  // Each kind gives a distinct PickupSensor type, so each needs a registration and a name of its
  // own.
  pickupSensor<Coin>(registry, "CoinCollider");
  pickupSensor<Medicine>(registry, "MedicineCollider");
  registry.add<CoinCounter>("CoinCounter").field("text", &CoinCounter::text);

  // Jewels: the unit and its orbiting powers, the pickups, the counter.
  registry.add<JewelUnit>("JewelUnit")
      .field("ruby", &JewelUnit::ruby)
      .field("diamond", &JewelUnit::diamond)
      .field("sapphire", &JewelUnit::sapphire)
      .field("emerald", &JewelUnit::emerald)
      .field("bodyPrefab", &JewelUnit::bodyPrefab)
      .field("loss", &JewelUnit::loss)
      .field("Diamond_Effect", &JewelUnit::Diamond_Effect)
      .field("Diamond_CutEffect", &JewelUnit::Diamond_CutEffect);
  // No fields: ruby and t are recomputed in every update and ct starts at 0, so data has nothing
  // to set.
  registry.add<RubyScript>("RubyScript");
  // JewelUnit builds this power in code and sets both sprites itself; the keys serve a
  // DiamondScript that comes from data.
  registry.add<DiamondScript>("DiamondScript")
      .field("Effect", &DiamondScript::Effect)
      .field("CutEffect", &DiamondScript::CutEffect);
  registry.add<SapphireScript>("SapphireScript");
  registry.add<EmeraldScript>("EmeraldScript");
  // Placed is false by default, so a jewel laid out in a stage must set it in its data; otherwise
  // it hops and blinks like a dropped one.
  registry.add<ADDFORCE_JEWEL>("ADDFORCE_JEWEL")
      .field("r", &ADDFORCE_JEWEL::r)
      .field("Placed", &ADDFORCE_JEWEL::Placed);
  // "type" names the component in data, so the kind's field is read as "jewel".
  registry.add<GetJewely>("GetJewely")
      .field("jewel", &GetJewely::type)
      .field("get", &GetJewely::get)
      .field("s", &GetJewely::s);
  // The last shown counts r, d, s and e stay unbound. An icon group or a label may be left out, as
  // JewelUI checks each before using it.
  registry.add<JewelUI>("JewelUI")
      .field("Ruby", &JewelUI::Ruby)
      .field("Diamond", &JewelUI::Diamond)
      .field("Sapphire", &JewelUI::Sapphire)
      .field("Emerald", &JewelUI::Emerald)
      .field("rubyText", &JewelUI::rubyText)
      .field("diamondText", &JewelUI::diamondText)
      .field("sapphireText", &JewelUI::sapphireText)
      .field("emeraldText", &JewelUI::emeraldText);
}

}  // namespace game
