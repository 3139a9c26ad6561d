#include "engine/audio/ClipField.h"
#include "game/combat/CombatFields.h"
#include "game/combat/DamagePopUp.h"
#include "game/combat/DroppedBody.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/PopText.h"
#include "game/combat/ScaleByHealth.h"
#include "game/core/Registration.h"

namespace game {

void registerCombatComponents(eng::ComponentRegistry& registry) {
  registry.add<EnemyHealth>("EnemyHealth")
      .field("max", &EnemyHealth::max)
      .field("resistance", &EnemyHealth::resistance)
      .field("bodyPrefab", &EnemyHealth::bodyPrefab)
      .field("deathSound", &EnemyHealth::deathSound);
  registry.add<DroppedBody>("DroppedBody");
  registry.add<ScaleByHealth>("ScaleByHealth").field("eh", &ScaleByHealth::eh).field("minimum", &ScaleByHealth::minimum);
  registry.add<DamagePopUp>("DamagePopUp").field("popPrefab", &DamagePopUp::popPrefab);
  registry.add<PopText>("PopText")
      .field("text", &PopText::text)
      .field("size", &PopText::size)
      .field("color", &PopText::color)
      .field("spriteAsset", &PopText::spriteAsset)
      .field("orderInLayer", &PopText::orderInLayer)
      .setter<std::string>("sortingLayer", [](PopText& t, const std::string& name) { t.setSortingLayer(name); });
}

}  // namespace game
