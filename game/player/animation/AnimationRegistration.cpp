/*
 * Registers the two animation components under their names and binds the members that can be set
 * by name: the manager's catalogue, and the sprite's renderer and animation set.
 */
#include "game/core/Registration.h"
#include "game/player/animation/AnimationManager.h"
#include "game/player/animation/AnimationSprite.h"

namespace game {

void registerAnimationComponents(eng::ComponentRegistry& registry) {
  registry.add<AnimationManager>("AnimationManager").field("set", &AnimationManager::set);
  registry.add<AnimationSprite>("AnimationSprite")
      .field("renderer", &AnimationSprite::renderer)
      .field("animationSet", &AnimationSprite::animationSet);
}

}  // namespace game
