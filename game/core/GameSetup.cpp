#include "game/core/GameSetup.h"

#include "game/core/Registration.h"
#include "game/core/RunState.h"

namespace game {

eng::GameSetup gameSetup() {
  eng::GameSetup setup;
  setup.title = "Orbit Knight";
  setup.dataFolder = "orbitknight";
  setup.bootScene = "Boot";
  setup.registerComponents = [](eng::ComponentRegistry& registry) {
    registerCoreComponents(registry);
    registerFlowComponents(registry);
    registerPlayerComponents(registry);
    registerAnimationComponents(registry);
    registerCombatComponents(registry);
    registerUiComponents(registry);
    registerWorldComponents(registry);
    registerWeaponComponents(registry);
    registerItemComponents(registry);
  };
  setup.prepare = [](eng::Engine& engine) {
    startNewRun();
    if (eng::RunReport* report = engine.get<eng::RunReport>()) registerReportSections(*report);
  };
  return setup;
}

}  // namespace game
