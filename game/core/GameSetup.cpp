#include "game/core/GameSetup.h"

#include "game/core/StartUpScene.h"

namespace game {
namespace {

void registerCoreComponents(eng::ComponentRegistry& registry) {
  registry.add<StartUpScene>("StartUpScene").field("progressSlider", &StartUpScene::progressSlider);
}

}  // namespace

eng::GameSetup gameSetup() {
  eng::GameSetup setup;
  setup.title = "Orbit Knight";
  setup.bootScene = "Boot";
  setup.registerComponents = registerCoreComponents;
  return setup;
}

}  // namespace game
