#pragma once
// The trigger child of a weapon pickup: blinks the icon and keeps the player off while a dropped
// pickup is fresh (PickupBlinker), and hands every touch to its pickup.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/PickupBlinker.h"
#include "game/weapons/DroppedItem.h"

namespace game {

class ItemCollider : public eng::Component {
 public:
  eng::Ref<DroppedItem> parent;
  eng::Ref<eng::SpriteRenderer> s;  // the pickup's icon, blinked while it cannot be taken

  void start() override;
  void update() override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  bool placed() const { return parent && parent->Placed_Weapon; }

  PickupBlinker blinker_;
};

}  // namespace game
