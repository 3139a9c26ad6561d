#pragma once
// A weapon pickup as the rest of the game makes one: instantiate its template by name, then,
// before its first frame, tell the pickup on the new root which weapon it holds. The weapon
// pickup (DroppedItem) implements it; find it with root->getComponent<WeaponPickup>().
#include <string_view>

namespace game {

class WeaponPickup {
 public:
  /// The weapon it holds, and whether it was placed (lies still, takeable at once) or dropped
  /// (hops out and blinks for a second).
  virtual void SetWeapon(std::string_view name, bool isPlaced) = 0;

 protected:
  ~WeaponPickup() = default;
};

}  // namespace game
