#pragma once
// A jewel lying in the stage: a body (`ADDFORCE_JEWEL`) that hops up and to a side chosen by
// chance on its first frame and never leaves the stage's movement range, with a trigger child
// (`GetJewely`) through which the player takes it. Dropped by an enemy it blinks for a second
// and cannot be taken, as every dropped pickup does (PickupBlinker). The player adds it to the
// kind's count and hears `get`; at ten of the kind it stays lying, silent, and is taken only
// when the player enters its trigger again with room for it.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LootPickup.h"
#include "game/core/PickupBlinker.h"
#include "game/items/JewelUnitStatus.h"

namespace game {

class ADDFORCE_JEWEL : public eng::Component, public LootPickup {
 public:
  eng::Ref<eng::Rigidbody> r;
  bool Placed = false;  // laid out in a stage: takeable at once

  void SetDropped(const LootContents&) override { Placed = false; }
  void start() override;
  void update() override;
};

class GetJewely : public eng::Component {
 public:
  Jewel type = Jewel::Ruby;
  eng::AudioClipPtr get;
  eng::Ref<eng::SpriteRenderer> s;  // the jewel's picture, blinked while it cannot be taken

  void start() override;
  void update() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  /// The pickup's root: the trigger's parent, or the trigger itself without one.
  eng::GameObject& pickup() const;
  bool placed() const;

  PickupBlinker blinker_;
};

}  // namespace game
