#pragma once
// The boot scene's only behaviour: loads the hub "Start" in the background and shows the
// progress on a slider, releasing the scene's activation once the load reaches 0.9.
#include "engine/core/Component.h"
#include "engine/render/ui/UISlider.h"

namespace game {

class StartUpScene : public eng::Component {
 public:
  eng::Ref<eng::UISlider> progressSlider;

  void start() override { startSequence(LoadStartScene()); }

 private:
  eng::Sequence LoadStartScene();
};

}  // namespace game
