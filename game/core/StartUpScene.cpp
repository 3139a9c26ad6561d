#include "game/core/StartUpScene.h"

#include "engine/core/Engine.h"

namespace game {

eng::Sequence StartUpScene::LoadStartScene() {
  auto load = engine().loadSceneAsync("Start");
  load->allowSceneActivation = false;
  while (!load->isDone()) {
    if (progressSlider) progressSlider->value = load->progress();
    // A held load stops at 0.9, so that is where the activation is released.
    if (load->progress() >= 0.9f) load->allowSceneActivation = true;
    co_await eng::nextFrame();
  }
}

}  // namespace game
