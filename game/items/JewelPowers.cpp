/*
 * Recomputes each power from its kind's count every frame and writes it to where it takes effect:
 * the player's health, the enemies' DropBonus or the shared MoveBonus values. The bonuses are set,
 * not added, so repeating this each frame does not stack them.
 */
#include "game/items/JewelPowers.h"

#include "engine/core/Engine.h"
#include "game/combat/Damageable.h"
#include "game/core/DropBonus.h"
#include "game/core/MoveBonus.h"
#include "game/core/Vocabulary.h"
#include "game/items/JewelUnitStatus.h"

namespace game {

float JewelPeriod(int count) { return static_cast<float>(JewelUnit_Status::kMost + 1 - count); }

void RubyScript::update() {
  ruby = JewelUnit_Status::strength(Jewel::Ruby);
  t = JewelPeriod(ruby);
  ct -= engine().time().deltaTime();
  if (ct >= 0) return;
  const eng::GameObject* player = engine().findWithTag(Tags::Player);
  Damageable* health = player ? player->getComponent<Damageable>() : nullptr;
  // A player whose health reached 0 has died this frame: no heal brings it back.
  if (!health || health->GetHP() <= 0 || health->GetHP() >= health->GetMax()) return;
  health->Heal(1);
  // Restarted only after a heal: with 3 rubies the next is 11 − 3 = 8 s away.
  ct = t;
}

void SapphireScript::update() {
  sapphire = JewelUnit_Status::strength(Jewel::Sapphire);
  ratio = static_cast<float>(sapphire) * kBonusPerJewel;
  const float bonus = ratio;
  // Enemies are looked up afresh each frame, so one that appeared since the last gets the bonus
  // too.
  engine().forEachWithTag(Tags::Enemy, [bonus](eng::GameObject& enemy) {
    if (DropBonus* drop = enemy.getComponent<DropBonus>()) drop->SetDropBonus(bonus);
  });
}

void EmeraldScript::update() {
  emerald = JewelUnit_Status::strength(Jewel::Emerald);
  ratio = static_cast<float>(emerald) * kBonusPerJewel;
  MoveBonus::speed = ratio;
  MoveBonus::jumpPower = ratio;
}

}  // namespace game
