#include "game/weapons/Shield.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/MeleeHits.h"

namespace game {
namespace {

constexpr double kFlashSeconds = 0.2;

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

/// The object a bullet's collider belongs to: that of its body, or its own without one.
eng::GameObject& BulletOf(const eng::Collider& collider) {
  const eng::Rigidbody* body = collider.attachedRigidbody();
  return body ? body->gameObject() : collider.gameObject();
}

}  // namespace

void Shield::start() {
  targetLayer_ = CommonClass::GetTargetLayer(gameObject().layer());
  bulletLayer_ = CutLayer(gameObject().layer());
  tickTimer_ = 0;
  cooldown_ = 0;
}

void Shield::update() {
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
  cooldown_ = static_cast<float>(time);
}

eng::Sequence Shield::Shielding() {
  float remaining = static_cast<float>(duration);
  open_ = true;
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
  if (tickTimer_ >= 0) return;
  HitAround(*this, damage, knockback, radius, targetLayer_);
  tickTimer_ = rate;
}

void Shield::CutBullets() {
  const eng::Vec2 at = gameObject().position();
  for (eng::Collider* collider : CollidersAround(engine(), at, radius, bulletLayer_)) {
    eng::GameObject& bullet = BulletOf(*collider);
    if (bullet.destroyed()) continue;  // already cut this frame
    Flash(collider->closestPoint(at));
    QueueSound(engine(), cutsound);
    engine().destroy(&bullet);
  }
}

void Shield::Flash(eng::Vec2 at) {
  eng::GameObject* flash = engine().createObject("CutEffect");
  flash->setPosition(at);
  auto* sprite = flash->addComponent<eng::SpriteRenderer>();
  sprite->setSprite(CutEffect);
  sprite->setSortingLayer(std::string(SortingLayers::Effect));
  engine().destroy(flash, kFlashSeconds);
}

}  // namespace game
