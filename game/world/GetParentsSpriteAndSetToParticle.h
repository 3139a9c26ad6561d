#pragma once
// Keeps a particle emitter's particle image equal to the sprite its parent object shows now, so
// after-images and trails copy an animated character.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class GetParentsSpriteAndSetToParticle : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> particle;  // the emitter

  void start() override;
  void update() override;

 private:
  eng::Ref<eng::SpriteRenderer> parent;
};

}  // namespace game
