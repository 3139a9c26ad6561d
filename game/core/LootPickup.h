#pragma once
// A pickup that a defeated enemy can leave or a trader sells: a weapon, coins, medicine, dust or
// a jewel. Its maker (the drop routine, the trader) makes it from its template and, before its
// first frame, tells it that it was dropped (so it pops out and cannot be taken for a second) and
// what it holds: a weapon pickup takes the weapon's name, a coin the amount; the other kinds hold
// nothing more.
// The pickups live in folders beside the enemies', so the drop routine reaches them through this.
#include <string_view>

namespace game {

struct LootContents {
  std::string_view weapon;  // the weapon's name, for a weapon pickup
  int coins = 0;            // the value, for a coin
  bool placed = false;      // a weapon that lies still and can be taken at once (a bird's gift)
};

class LootPickup {
 public:
  /// Called right after the pickup is made by a drop, before its first frame.
  virtual void SetDropped(const LootContents& contents) = 0;

 protected:
  ~LootPickup() = default;
};

}  // namespace game
