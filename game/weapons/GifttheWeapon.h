#pragma once
// The free weapon for a player who enters a play stage empty-handed: the stage manager calls
// Drop(), which places a takeable pickup of a weapon chosen with equal chance at the origin,
// where the stage load puts the player. It lives on the play scene's stage manager object.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class GifttheWeapon : public eng::Component {
 public:
  std::string itemPrefab;               // the DroppedItem template
  std::vector<std::string> weaponList;  // the weapons to choose from; empty: no gift

  void Drop();
};

}  // namespace game
