#pragma once
// The sandbox scene's controls: its button drops a new body from the template at a random
// place, and its slider sets the game's time scale (0.1 to 2), to watch physics slowly.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UISlider.h"

namespace eng {

class SandboxControls : public Component {
 public:
  Ref<UISlider> timeScale;
  std::string spawnTemplate;
  Vec2 spawnMin{2, 10}, spawnMax{30, 12};

  void awake() override;
  void update() override;
  void Spawn();

 private:
  int spawned_ = 0;
};

void registerSandboxComponents(class ComponentRegistry& registry);

}  // namespace eng
