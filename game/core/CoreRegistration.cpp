/*
 * Registers StartUpScene under its name and binds its "progressSlider" field to the member.
 */
#include "game/core/Registration.h"
#include "game/core/StartUpScene.h"

namespace game {

void registerCoreComponents(eng::ComponentRegistry& registry) {
  registry.add<StartUpScene>("StartUpScene").field("progressSlider", &StartUpScene::progressSlider);
}

}  // namespace game
