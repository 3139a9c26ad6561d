#pragma once
// The trigger child of a weapon pickup: keeps a fresh dropped pickup untouchable and blinking
// for its first second (PickupBlinker, which moves the whole pickup between the layers), and
// hands every touch to its pickup.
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
  /// The pickup's root: the parent pickup's object, or this one without a parent.
  eng::GameObject& pickup() { return parent ? parent->gameObject() : gameObject(); }

  PickupBlinker blinker_;
};

}  // namespace game
