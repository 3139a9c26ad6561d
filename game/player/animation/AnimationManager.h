#pragma once
// The scene's catalogue of selectable character looks, reached through Instance(engine()).
#include <string_view>

#include "game/core/DataAsset.h"
#include "game/core/SceneSingleton.h"
#include "game/player/animation/AnimationAssets.h"

namespace game {

class AnimationManager : public SceneSingleton<AnimationManager> {
 public:
  AssetRef<CharacterSet> set;  // designer-set

  /// The look of `set` with this name; when none matches, logs "There is no <name>" and
  /// answers an empty reference.
  AssetRef<AnimationSet> GetAnimationSet(std::string_view name) const;
};

}  // namespace game
