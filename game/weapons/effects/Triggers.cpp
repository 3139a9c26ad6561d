#include "game/weapons/effects/Triggers.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/weapons/MeleeHits.h"

namespace game {

void AdditionalByTime::start() { timeLeft_ = rate; }

void AdditionalByTime::update() {
  eng::GameObject* found = CommonClass::Search_Target(&gameObject(), CommonClass::GetTargetTag(gameObject().layer()));
  if (timeLeft_ > 0) timeLeft_ -= engine().time().deltaTime();
  if (!found || timeLeft_ > 0) return;
  if (CommonClass::Distance(gameObject().position(), found->position()) >= static_cast<float>(distance)) return;
  Announce(*this);
  timeLeft_ = rate;
  QueueSound(engine(), sound);
}

void CounterwithAdditional::start() {
  timeLeft_ = static_cast<float>(rate);
  if (gameObject().layer() == Layers::Player) lastHp_ = PlayerHealth_Status::Hp();
}

void CounterwithAdditional::update() {
  if (timeLeft_ > 0) timeLeft_ -= engine().time().deltaTime();
  if (gameObject().layer() != Layers::Player) return;
  const int hp = PlayerHealth_Status::Hp();
  if (hp < lastHp_) {
    lastHp_ = hp;
    Damaged();
  }
  if (lastHp_ < hp) lastHp_ = hp;  // healing moves the mark up without a trigger
}

void CounterwithAdditional::Damaged() {
  if (timeLeft_ > 0) return;
  Announce(*this);
  timeLeft_ = static_cast<float>(rate);
}

}  // namespace game
