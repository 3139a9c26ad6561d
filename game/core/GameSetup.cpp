/*
 * Describes the game to the engine: its title, data folder, first scene and two callbacks. One
 * callback registers the component types; the other fills a new engine with the status records and
 * the run tally, then adds the report sections and the bot where the engine has a report or was
 * started with the bot option.
 */
#include "game/core/GameSetup.h"

#include <memory>

#include "game/core/Registration.h"
#include "game/core/RunTally.h"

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
    registerEnemyComponents(registry);
    registerAdsComponents(registry);
  };
  setup.prepare = [](eng::Engine& engine) {
    // The records live as long as the app: a new engine (the program, or a test's game) starts
    // them at a new game's values.
    auto& records = engine.addSystem(std::make_unique<StatusRecords>(engine));
    registerPlayerRecords(records);
    registerWeaponRecords(records);
    registerItemRecords(records);
    registerWorldRecords(records);
    // Must follow the four registrations: it walks only the records already added, so one
    // registered later would miss its new-game values.
    records.startNewRun();
    engine.addSystem(std::make_unique<RunTally>());
    if (eng::RunReport* report = engine.get<eng::RunReport>()) registerReportSections(*report);
    if (const eng::App* app = engine.get<eng::App>(); app && app->options().bot) addBot(engine);
  };
  return setup;
}

}  // namespace game
