#pragma once
// A jewel carrier: when the enemy starts it picks one of the four jewels by chance and shows that
// jewel's mark on the enemy; when it dies it leaves that jewel's pickup, beside whatever its Drop
// rolls. An enemy swept away at a stage change does not die and leaves nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class DROP_JEWEL : public eng::Component {
 public:
  // The marks shown on a carrier of each jewel (sprite templates), in the order of the draw.
  std::string Ruby, Diamond, Sapphire, Emerald;
  // The jewels' pickups, in the same order.
  std::string rubyPrefab, diamondPrefab, sapphirePrefab, emeraldPrefab;
  eng::ObjectRef spriteparent;  // where the mark goes (usually the enemy's sprite); the enemy without one
  std::string prefab;           // the pickup chosen at start

  void start() override;
  void Dying() override;
};

}  // namespace game
