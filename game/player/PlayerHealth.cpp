/*
 * Forwards hits, heals and queries to the static health record, which start fills from the store.
 * Death is not handled inside a hit but noticed in lateUpdate, so several hits in one frame still
 * give one death.
 */
#include "game/player/PlayerHealth.h"

#include "engine/core/Engine.h"
#include "game/combat/DroppedBody.h"
#include "engine/store/Store.h"
#include "game/core/RunFlow.h"
#include "game/core/SoundQueue.h"
#include "game/player/PlayerHealthStatus.h"

namespace game {

void PlayerHealth::start() { PlayerHealth_Status::Set(*engine().get<eng::Store>()); }

void PlayerHealth::Damage(const IntMinMax& damage, eng::Vec2 point) {
  PlayerHealth_Status::DecreaseHp(engine(), damage, point);
}

void PlayerHealth::Heal(int volume) { PlayerHealth_Status::AddHp(engine(), volume, gameObject().position()); }

int PlayerHealth::GetHP() const { return PlayerHealth_Status::Hp(); }

int PlayerHealth::GetMax() const { return PlayerHealth_Status::Max(); }

void PlayerHealth::lateUpdate() {
  if (!PlayerHealth_Status::isDead() || deathAnnounced_) return;
  // Set first, so a further lateUpdate cannot repeat the death steps.
  deathAnnounced_ = true;
  if (RunFlow* flow = RunFlow::Instance(engine())) flow->Dead();
  DroppedBody::Leave(gameObject(), bodyPrefab);
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(deathSound);
  // Destruction comes last because the body is made from this object.
  engine().destroy(&gameObject());
}

}  // namespace game
