#pragma once
// A weapon lying in the world: an icon on a body, with an ItemCollider child through which the
// player takes it. A dropped pickup hops up and to one side and cannot be taken for a second; a
// placed one (put in a stage, or the free gift) lies still and can be taken at once. It never
// leaves the stage's movement range. Its body rests on the ground; a player whose unit is full
// walks through it and stays in touch, so it is taken once a slot frees.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LootPickup.h"

namespace eng {
class Collider;
}  // namespace eng

namespace game {

class DroppedItem : public eng::Component, public LootPickup {
 public:
  bool Placed_Weapon = false;
  std::string Name;  // the weapon's name
  eng::Ref<eng::SpriteRenderer> s;
  eng::Ref<eng::Rigidbody> r;

  /// Called right after the pickup is made, before its first frame.
  void SetWeapon(std::string_view name, bool isPlaced);
  /// An enemy's loot: a pickup of the weapon named, dropped unless the contents say placed.
  void SetDropped(const LootContents& contents) override { SetWeapon(contents.weapon, contents.placed); }
  bool isPlaced() const { return Placed_Weapon; }
  const std::string& GetName() const { return Name; }
  eng::SpriteRenderer* GetSpriteRenderer() const { return s.get(); }

  void start() override;
  void update() override;

  /// The player's weapon unit takes the weapon unless it is full; a full unit leaves it lying.
  void Pick(eng::Collider& collider);

 private:
  /// The icon of the weapon kind; a name no kind has is logged.
  void ShowIcon();
  /// The pickup's solid colliders stop meeting the toucher.
  void LetThrough(const eng::Collider& toucher);
};

}  // namespace game
