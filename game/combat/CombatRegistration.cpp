/*
 * Ties the combat components to the string names a registry knows them by, and their tunable
 * members to field names. Each add call opens a chain, so the field calls that follow it describe
 * that one component.
 */
#include "engine/audio/ClipField.h"
#include "game/combat/CombatFields.h"
#include "game/combat/DamagePopUp.h"
#include "game/combat/DroppedBody.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/PopText.h"
#include "game/combat/Poison.h"
#include "game/combat/SetPoison.h"
#include "game/combat/ScaleByHealth.h"
#include "game/core/Registration.h"

namespace game {

void registerCombatComponents(eng::ComponentRegistry& registry) {
  // hp and send are left out because they are run state: awake() fills hp from max, so a max set
  // after awake() has run does not refill the enemy.
  registry.add<EnemyHealth>("EnemyHealth")
      .field("max", &EnemyHealth::max)
      .field("resistance", &EnemyHealth::resistance)
      .field("bodyPrefab", &EnemyHealth::bodyPrefab)
      .field("deathSound", &EnemyHealth::deathSound);
  // Has no fields: start() reads size from the object's own scale.
  registry.add<DroppedBody>("DroppedBody");
  registry.add<ScaleByHealth>("ScaleByHealth").field("eh", &ScaleByHealth::eh).field("minimum", &ScaleByHealth::minimum);
  registry.add<DamagePopUp>("DamagePopUp").field("popPrefab", &DamagePopUp::popPrefab);
  // The sorting layer goes through a setter, so that setting it by name runs setSortingLayer on
  // the text instead of writing a member.
  registry.add<PopText>("PopText")
      .field("text", &PopText::text)
      .field("size", &PopText::size)
      .field("color", &PopText::color)
      .field("spriteAsset", &PopText::spriteAsset)
      .field("orderInLayer", &PopText::orderInLayer)
      .setter<std::string>("sortingLayer", [](PopText& t, const std::string& name) { t.setSortingLayer(name); });
  registry.add<Poison>("Poison");
  registry.add<SetPoison>("SetPoison")
      .field<eng::Color>("color", &SetPoison::color)
      .field<IntMinMax>("damage", &SetPoison::damage)
      .field<float>("rate", &SetPoison::rate)
      .field<int>("lifetime", &SetPoison::lifetime);
  registry.add<SetPoison_Additional>("SetPoison_Additional")
      .field("distance", &SetPoison_Additional::distance)
      .field("origin", &SetPoison_Additional::origin)
      .field<eng::Color>("color", &SetPoison_Additional::color)
      .field<IntMinMax>("damage", &SetPoison_Additional::damage)
      .field<float>("rate", &SetPoison_Additional::rate)
      .field<int>("lifetime", &SetPoison_Additional::lifetime);
}

}  // namespace game
