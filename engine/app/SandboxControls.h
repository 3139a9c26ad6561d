#pragma once
// The sandbox scene's controls: its button drops a new body from the template at a random
// place (with a sound), its slider sets the game's time scale (0.1 to 2) to watch physics
// slowly, and a music loop plays.
#include <string>

#include "engine/audio/EffectSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UISlider.h"

namespace eng {

class SandboxControls : public Component {
 public:
  Ref<UISlider> timeScale;
  std::string spawnTemplate;
  Vec2 spawnMin{2, 10}, spawnMax{30, 12};
  AudioClipPtr dropSound;
  AudioClipPtr music;

  void awake() override;
  void start() override;
  void update() override;
  void Spawn();
  const EffectSource& effects() const { return effects_; }
  const MusicSource& musicSource() const { return music_; }

 private:
  int spawned_ = 0;
  EffectSource effects_;
  MusicSource music_;
};

void registerSandboxComponents(class ComponentRegistry& registry);

}  // namespace eng
