/*
 * Keeps an enemy's hit points and turns their loss into its death. Damage lowers hp, the next
 * update() notices zero and sends Dying, and Dying() leaves the body and removes the enemy.
 */
#include "game/combat/EnemyHealth.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/combat/DamagePopUp.h"
#include "game/combat/DroppedBody.h"
#include "game/core/RunTally.h"
#include "game/core/SoundQueue.h"

namespace game {

void EnemyHealth::update() {
  // send keeps the kill from being counted twice.
  if (hp > 0 || send) return;
  send = true;
  if (RunTally* tally = engine().get<RunTally>()) ++tally->killed;
  gameObject().sendMessage(&eng::Component::Dying);
}

void EnemyHealth::Damage(const IntMinMax& damage, eng::Vec2 position) {
  const int taken = Element::Apply(engine().random(), damage, resistance);
  hp -= taken;
  Clamp();
  // Shows the full roll, even beyond what was left: 10 against 3 hp shows 10.
  DamagePopUp::Show(engine(), taken, static_cast<int>(damage.element), position, damaged);
  gameObject().broadcastMessage(&eng::Component::Damaged);
}

void EnemyHealth::Heal(int volume) {
  if (hp >= max) return;
  hp += volume;
  Clamp();
  DamagePopUp::Show(engine(), volume, static_cast<int>(Element::Type::None), gameObject().position(), healed);
}

// The inner max keeps the bounds in order for a negative max, as std::clamp requires.
void EnemyHealth::Clamp() { hp = std::clamp(hp, 0, std::max(max, 0)); }

void EnemyHealth::Dying() {
  DroppedBody::Leave(gameObject(), bodyPrefab);
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(deathSound);
  engine().destroy(&gameObject());
}

}  // namespace game
