/*
 * Builds the game's sections of the run report. Each section is a function that takes the engine
 * and returns a Value, read from scene objects, from static status classes or from the run tally;
 * none of them changes the game or keeps state between calls. A section whose source object or
 * tally is absent returns an empty Value instead of failing. registerReportSections ties the
 * functions to their names in the report.
 */
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "game/core/Registration.h"
#include "game/core/RunTally.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"
#include "game/items/JewelUnitStatus.h"
#include "game/items/TradeSystemStatus.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/PlayerMove.h"
#include "game/player/PlayerStyle.h"
#include "game/player/WingUnit.h"
#include "game/weapons/InventoryManager.h"

namespace game {
namespace {

using eng::Value;

Value stageSection(eng::Engine& engine) {
  const auto* manager = engine.findObjectOfType<StageManager>();
  const StageData* stage = manager ? manager->currentStageData() : nullptr;
  // Covers two cases: no stage manager in the scene, or a manager that has no current stage to
  // give.
  if (!stage) return {};
  return Value::object({{"number", Value::integer(manager->currentStage())},
                        {"name", Value::string(stage->name)},
                        {"variant", Value::integer(manager->currentVariant())}});
}

// Needs the tagged player object even though the hit points come from a static class: without the
// object the whole section is empty. A player without PlayerMove is still reported, with the
// default velocity and landed false.
Value playerSection(eng::Engine& engine) {
  const eng::GameObject* player = engine.findWithTag(Tags::Player);
  if (!player) return {};
  const PlayerMove* move = player->getComponent<PlayerMove>();
  const eng::Vec2 velocity = move ? move->GetVelocity() : eng::Vec2{};
  return Value::object({{"x", Value::real(player->position().x)},
                        {"y", Value::real(player->position().y)},
                        {"vx", Value::real(velocity.x)},
                        {"vy", Value::real(velocity.y)},
                        {"hp", Value::integer(PlayerHealth_Status::Hp())},
                        {"maxHp", Value::integer(PlayerHealth_Status::Max())},
                        {"landed", Value::boolean(move && move->isLanded)},
                        {"alive", Value::boolean(!PlayerHealth_Status::isDead())}});
}

// An inventory with nothing equipped gives an empty array, while a scene without an inventory
// gives an empty Value, so a reader of the report can tell the two apart.
Value equipmentSection(eng::Engine& engine) {
  const auto* inventory = engine.findObjectOfType<InventoryManager>();
  if (!inventory) return {};
  Value names = Value::array();
  for (const std::string& name : inventory->GetCurrentEquipments()) names.push(Value::string(name));
  return names;
}

Value jewelSection(eng::Engine&) {
  return Value::object({{"ruby", Value::integer(JewelUnit_Status::ruby())},
                        {"diamond", Value::integer(JewelUnit_Status::diamond())},
                        {"sapphire", Value::integer(JewelUnit_Status::sapphire())},
                        {"emerald", Value::integer(JewelUnit_Status::emerald())}});
}

// Enemies alive now, also those switched off outside the view, counted by name (a placed
// template's name, unless the map names the object).
Value enemySection(eng::Engine& engine) {
  // The map is ordered, so the names are written alphabetically however the objects are walked.
  // Two enemies named Slime and one named Bat give Bat 1, then Slime 2.
  std::map<std::string, std::int64_t> byName;
  engine.forEachObject([&byName](eng::GameObject& object) {
    if (!object.destroyed() && object.tag() == Tags::Enemy) ++byName[object.name()];
  });
  Value counts = Value::object();
  for (const auto& [name, count] : byName) counts.set(name, Value::integer(count));
  return counts;
}

// SignFunction raises both counters. Without a tally the section is empty rather than two zeros,
// which would read as a run that met no signs.
Value signSection(eng::Engine& engine) {
  const RunTally* tally = engine.get<RunTally>();
  if (!tally) return {};
  return Value::object({{"shown", Value::integer(tally->signsShown)}, {"used", Value::integer(tally->signsUsed)}});
}

Value killedSection(eng::Engine& engine) {
  const RunTally* tally = engine.get<RunTally>();
  return tally ? Value::integer(tally->killed) : Value{};
}

// The body style chosen and the wings the knight wears: their kind, whether they fly and the
// flight time left.
Value styleSection(eng::Engine& engine) {
  // Body style and wing state are static and are reported even without a WingUnit; the wing's name
  // is then an empty Value and the flight time 0.
  const auto* wings = engine.findObjectOfType<WingUnit>();
  return Value::object({{"body", Value::string(PlayerStyle::bodyStyle)},
                        {"wing", wings && wings->wing ? Value::string(wings->wing.name()) : Value{}},
                        {"wingState", Value::string(WingUnit::state)},
                        {"flightTimeLeft", Value::real(wings ? wings->FlightTimeLeft() : 0)}});
}

}  // namespace

// The names given here are the sections' keys in the report. Coins need no engine and no absence
// check, so a small lambda with the same signature serves.
void registerReportSections(eng::RunReport& report) {
  report.add("stage", stageSection);
  report.add("player", playerSection);
  report.add("coins", [](eng::Engine&) { return Value::integer(TradeSystem_Status::coin()); });
  report.add("equipment", equipmentSection);
  report.add("jewels", jewelSection);
  report.add("killed", killedSection);
  report.add("enemies", enemySection);
  report.add("signs", signSection);
  report.add("style", styleSection);
}

}  // namespace game
