#pragma once
// Each subsystem registers its component types (and the fields data may set) and its status
// records in its own files; the game setup calls them all, and fills the run report.
#include "engine/app/RunReport.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/StatusRecords.h"

namespace game {

void registerCoreComponents(eng::ComponentRegistry& registry);
void registerFlowComponents(eng::ComponentRegistry& registry);
void registerPlayerComponents(eng::ComponentRegistry& registry);
void registerAnimationComponents(eng::ComponentRegistry& registry);
void registerCombatComponents(eng::ComponentRegistry& registry);
void registerUiComponents(eng::ComponentRegistry& registry);
void registerWorldComponents(eng::ComponentRegistry& registry);
void registerWeaponComponents(eng::ComponentRegistry& registry);
void registerItemComponents(eng::ComponentRegistry& registry);
void registerEnemyComponents(eng::ComponentRegistry& registry);
void registerAdsComponents(eng::ComponentRegistry& registry);

// The status records, in the order the saves walk them: the player's, the weapons', the items',
// the world's.
void registerPlayerRecords(StatusRecords& records);
void registerWeaponRecords(StatusRecords& records);
void registerItemRecords(StatusRecords& records);
void registerWorldRecords(StatusRecords& records);

/// Puts the game's bot in the frame: from then on it plays through injected touches.
void addBot(eng::Engine& engine);

/// The game's members of the run report (--report): the stage, the player, and what the run has
/// gathered. A subsystem that has something to report adds one section here.
void registerReportSections(eng::RunReport& report);

}  // namespace game
