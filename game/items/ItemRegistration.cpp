#include "engine/audio/ClipField.h"
#include "game/core/Registration.h"
#include "game/items/CoinCounter.h"
#include "game/items/JewelUnit.h"
#include "game/items/PickupColliders.h"
#include "game/items/TradeSystemLoad.h"

namespace game {
namespace {

// The sensor child of a pickup of kind P.
template <class P>
void pickupSensor(eng::ComponentRegistry& registry, std::string name) {
  registry.add<PickupSensor<P>>(std::move(name))
      .field("parent", &PickupSensor<P>::parent)
      .field("s", &PickupSensor<P>::s);
}

}  // namespace

void registerItemComponents(eng::ComponentRegistry& registry) {
  registry.add<TradeSystem_Load>("TradeSystem_Load");
  registry.add<JewelUnit>("JewelUnit");

  // Coins and medicine.
  registry.add<Coin>("Coin")
      .field<bool>("Placed", &Coin::Placed)
      .field<eng::Ref<eng::Rigidbody>>("r", &Coin::r)
      .field("getClip", &Coin::getClip)
      .field("volume", &Coin::volume);
  registry.add<Medicine>("Medicine")
      .field<bool>("Placed", &Medicine::Placed)
      .field<eng::Ref<eng::Rigidbody>>("r", &Medicine::r)
      .field("healclip", &Medicine::healclip);
  pickupSensor<Coin>(registry, "CoinCollider");
  pickupSensor<Medicine>(registry, "MedicineCollider");
  registry.add<CoinCounter>("CoinCounter").field("text", &CoinCounter::text);
}

}  // namespace game
