/*
 * Looks up a character look by name; a missing CharacterSet counts as no match, so it is logged
 * the same way.
 */
#include "game/player/animation/AnimationManager.h"

#include "engine/core/Log.h"

namespace game {

AssetRef<AnimationSet> AnimationManager::GetAnimationSet(std::string_view name) const {
  AssetRef<AnimationSet> found = set ? set->find(name) : AssetRef<AnimationSet>();
  if (!found) eng::log::error("There is no ", name);
  return found;
}

}  // namespace game
