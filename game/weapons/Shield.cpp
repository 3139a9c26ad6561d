/*
 * Opens a protective ring when something hostile is near, and hurts foes and deletes bullets while
 * it is open. update runs the timers and senses only while the ring is closed; the Shielding
 * sequence then does the work frame by frame. The two share open_, which the sequence sets and
 * clears and update reads.
 */
#include "game/weapons/Shield.h"

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"
#include "game/combat/ShotCut.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/MeleeHits.h"

namespace game {
namespace {

/// The layer of the hostile bullets a shield on the layer deletes; -1 for none.
int CutLayer(int ownLayer) {
  switch (ownLayer) {
    case Layers::Player:
    case Layers::PlayerBullet:
      return Layers::EnemyBullet;
    case Layers::Enemy:
    case Layers::EnemyBullet:
      return Layers::PlayerBullet;
    default:
      return -1;
  }
}

}  // namespace

void Shield::start() {
  targetLayer_ = CommonClass::GetTargetLayer(gameObject().layer());
  bulletLayer_ = CutLayer(gameObject().layer());
  tickTimer_ = 0;
  cooldown_ = 0;
}

void Shield::update() {
  // Must come before the early return below, or the ring object would not be shown while open.
  if (projectile && projectile->activeSelf() != open_) projectile->setActive(open_);
  if (open_) return;
  const float seconds = engine().time().deltaTime();
  if (cooldown_ >= 0) cooldown_ -= seconds;
  if (tickTimer_ >= 0) tickTimer_ -= seconds;
  if (cooldown_ >= 0) return;  // nothing to sense for until it may open
  const eng::Vec2 at = gameObject().position();
  if (CollidersAround(engine(), at, radius, bulletLayer_).empty() &&
      CollidersAround(engine(), at, radius, targetLayer_).empty())
    return;
  QueueSound(engine(), beginsound);
  startSequence(Shielding());
  // update returns early while open_ is set, so this value stays whole until the ring has closed.
  cooldown_ = static_cast<float>(time);
}

eng::Sequence Shield::Shielding() {
  float remaining = static_cast<float>(duration);
  open_ = true;
  // Zero still counts as time left: a duration of 3 with frames of 0.5 s gives 7 passes, at 3, 2.5
  // and so on down to 0.
  while (remaining >= 0) {
    const float seconds = engine().time().deltaTime();
    if (projectile) projectile->transform().localRotation += rotSpeed * seconds;
    Tick(seconds);
    CutBullets();
    remaining -= seconds;
    co_await eng::nextFrame();
  }
  open_ = false;
}

void Shield::Tick(float seconds) {
  // The timer ran out while the ring was closed, so the first frame open only reloads it.
  if (tickTimer_ >= 0) {
    tickTimer_ -= seconds;
  } else {
    tickTimer_ = rate;
  }
  // With a rate of 0.2, the reload on the first open frame ends here; the hit comes once later
  // frames have taken the timer below zero.
  if (tickTimer_ >= 0) return;
  HitAround(*this, damage, knockback, radius, targetLayer_);
  tickTimer_ = rate;
}

void Shield::CutBullets() {
  const eng::Vec2 at = gameObject().position();
  // The list is a finished copy of the query's result, so cutting a bullet does not disturb the
  // loop. The sound is queued only for a collider that Cut reports as cut.
  for (eng::Collider* collider : CollidersAround(engine(), at, radius, bulletLayer_)) {
    if (ShotCut::Cut(engine(), *collider, collider->closestPoint(at), CutEffect)) QueueSound(engine(), cutsound);
  }
}

}  // namespace game
