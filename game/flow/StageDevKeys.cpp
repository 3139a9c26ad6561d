/*
 * Polls two keys each frame and, under the chord, hands the work to the stage manager or the
 * combat helpers.
 */
#include "game/flow/StageDevKeys.h"

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"
#include "game/core/DeveloperChord.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"

namespace game {

void StageDevKeys::update() {
  eng::Input* input = engine().get<eng::Input>();
  if (!input) return;
  // Both keys are read up front, so pressing them in the same frame does both.
  const bool next = input->keyDown(next_), damage = input->keyDown(damage_);
  // The chord is asked for only when a key goes down: a scene without settings logs that once.
  if ((!next && !damage) || !ChordHeld()) return;
  if (next) NextStage();
  if (damage) DamageNearestEnemy();
}

bool StageDevKeys::ChordHeld() {
  const DeveloperChord* chord = DeveloperChord::Instance(engine());
  return chord && chord->ChordHeld();
}

void StageDevKeys::NextStage() {
  // No bounds check is needed: with five stages, 4 + 1 gives 5, which LoadStage turns into -1, the
  // way back to the hub.
  if (StageManager* manager = StageManager::Instance(engine())) manager->SetStage(manager->currentStage() + 1, true);
}

void StageDevKeys::DamageNearestEnemy() {
  eng::GameObject* player = engine().findWithTag(Tags::Player);
  eng::GameObject* enemy = player ? CommonClass::Search_Target(player, Tags::Enemy) : nullptr;
  if (enemy) CommonClass::ApplyDamage(kDamage, 0, player->position(), *enemy);
}

}  // namespace game
