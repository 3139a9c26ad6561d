#include "game/world/GetParentsSpriteAndSetToParticle.h"

namespace game {

void GetParentsSpriteAndSetToParticle::start() {
  if (eng::GameObject* up = gameObject().parent()) parent = up->getComponent<eng::SpriteRenderer>();
}

void GetParentsSpriteAndSetToParticle::update() {
  if (!particle || !parent || !parent->hasSprite()) return;
  // The emitter's particle image is its first sheet sprite; it follows the parent's picture.
  if (particle->sprite != parent->spriteName()) particle->sprite = parent->spriteName();
}

}  // namespace game
