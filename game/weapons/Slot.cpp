/*
 * Shows a weapon's icon in a cell and forwards taps to the weapon bar. awake registers the two
 * calls by name, and both end in Press, which passes a slot number or the drop area's number to
 * master.
 */
#include "game/weapons/Slot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/UnitStatus.h"
#include "game/weapons/WeaponUI.h"

namespace game {

void Slot::awake() {
  // A wrong number cannot hurt (the unit clamps where a weapon moves) but is a slip in the data.
  if ((Number < 0 || Number >= Unit_Status::SlotMax) && Number != WeaponUI::kNone)
    eng::log::warn("Slot ", gameObject().name(), ": Number ", Number, " is neither a slot (0-11) nor the drop area (",
                   WeaponUI::kNone, ")");
  defineCall("Tap", [this] { Tap(); });
  defineCall("DisposeArea", [this] { DisposeArea(); });
}

void Slot::SetImage(const std::string& name) {
  if (!image) return;
  const WeaponData* data = nullptr;
  if (name != kEmpty)
    if (InventoryManager* inventory = InventoryManager::Instance(engine())) data = inventory->GetData(name);
  // An empty slot, an unknown weapon and an absent inventory all end here: the icon turns fully
  // transparent and keeps its old sprite, so the colour must be restored when a weapon is shown
  // again.
  if (data == nullptr) {
    image->color = {1, 1, 1, 0};
    return;
  }
  image->setSprite(data->sprite);
  image->color = {1, 1, 1, 1};
}

void Slot::DisposeArea() { Press(WeaponUI::kNone); }

void Slot::Press(int number) {
  if (engine().time().held() || !master) return;
  master->Select(number);
}

}  // namespace game
