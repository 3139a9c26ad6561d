#pragma once
// Makes the wing kinds of a `Wings` asset available by name to every scene: the list is static,
// so it outlives the scene that set it.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/DataAsset.h"
#include "game/player/Wing.h"

namespace game {

class WingManager : public eng::Component {
 public:
  AssetRef<Wings> wings;  // designer-set
  static inline std::vector<AssetRef<Wing>> wng;  // the available wings

  void awake() override;
  /// The first available wing with this name, or an empty reference.
  static AssetRef<Wing> GetWing(std::string_view name);
};

}  // namespace game
