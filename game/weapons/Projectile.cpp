#include "game/weapons/Projectile.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/DestroybyTime.h"
#include "game/weapons/MeleeHits.h"
#include "game/weapons/StickByHit.h"

namespace game {
namespace {

constexpr float kLookAhead = 5;

/// The layers a shot on the layer looks ahead at: the ground and the side it flies against.
std::uint32_t LookAheadMask(int layer) {
  const int foes = layer == Layers::PlayerBullet ? Layers::Enemy : Layers::Player;
  return eng::layerBit(Layers::Ground) | eng::layerBit(foes);
}

}  // namespace

void Projectile::Set(float turn, eng::Vec2 aim) {
  fixdir = turn;
  target = aim;
}

void Projectile::awake() {
  body_ = gameObject().getComponent<eng::Rigidbody>();
  if (!gameObject().getComponent<DestroybyTime>()) gameObject().addComponent<DestroybyTime>();
}

void Projectile::start() { targetTag_ = CommonClass::GetTargetTag(gameObject().layer()); }

void Projectile::update() {
  if (const eng::GameObject* nearest = CommonClass::Search_Target(&gameObject(), targetTag_))
    target = nearest->position();
  // Only a shot that bounces and reflects needs the surface ahead. The physics reports an overlap
  // one step after the move that made it, so by then the shot may sit inside the surface it is
  // about to touch, where a ray meets no face: the ray starts where the shot was a step before
  // this frame, and reaches as far ahead of where it is now. It is cast only when a contact needs
  // it, which most frames of most shots never do.
  lookAhead_.reset();
  if ((bounces <= 0 && bounces != -1) || bouncePower <= -1 || !body_) return;
  const eng::Vec2 velocity = body_->velocity();
  const eng::Vec2 lastStep = velocity * engine().time().fixedDeltaTime();
  lookAhead_ = LookAhead{gameObject().position() - lastStep, velocity, kLookAhead + lastStep.length(), {}, false};
}

std::optional<eng::Vec2> Projectile::SurfaceAhead() {
  if (!lookAhead_) return std::nullopt;
  LookAhead& look = *lookAhead_;
  if (!look.cast) {
    look.cast = true;
    const eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
    const auto hit = physics ? physics->raycast(look.origin, look.direction, look.distance,
                                                LookAheadMask(gameObject().layer()))
                             : std::nullopt;
    if (hit) look.normal = hit->normal;
  }
  return look.normal;
}

void Projectile::onTriggerEnter(eng::Collider& other) {
  const bool isTarget = IsTarget(other.gameObject());
  if (ignoreObject && !isTarget) return;
  if (!ignoreObject) Announce(*this);
  if (isTarget) HitTarget(other);
  if (ignoreObject) Announce(*this);
  CountContact();
  if (stick && isTarget) Lodge(other);
}

void Projectile::onCollisionEnter(const eng::Collision& collision) {
  if (!collision.gameObject || !IsTarget(*collision.gameObject)) return;
  Announce(*this);
  CommonClass::ApplyDamage(damage, force, gameObject().position(), collision);
  if (BounceButDestroyIfAttacked) engine().destroy(&gameObject());
}

bool Projectile::IsTarget(const eng::GameObject& other) const {
  return !targetTag_.empty() && other.compareTag(targetTag_);
}

void Projectile::HitTarget(const eng::Collider& other) {
  CommonClass::ApplyDamage(damage, force, gameObject().position(), other);
  if (BounceButDestroyIfAttacked) engine().destroy(&gameObject());
}

void Projectile::CountContact() {
  if (bounces != -1 && --bounces < 0) engine().destroy(&gameObject());
  // A trigger contact reports no normal: the shot reflects off the surface it was heading for.
  eng::Rigidbody* body = rigidbody();
  if (bouncePower <= -1 || !body) return;
  const std::optional<eng::Vec2> normal = SurfaceAhead();
  if (!normal) return;
  const eng::Vec2 v = body->velocity();
  const eng::Vec2 n = *normal;
  body->setVelocity((v - n * (2 * eng::Vec2::dot(v, n))) * bouncePower);
}

void Projectile::Lodge(eng::Collider& other) {
  const int lodgedLayer = CommonClass::GetBulletLayer(gameObject().layer());
  eng::GameObject* lodged = engine().instantiate(
      stickPrefab, gameObject().position(), gameObject().rotation(), nullptr, [&](eng::GameObject& made) {
        made.setLayer(lodgedLayer);
        if (auto* sticking = made.getComponent<StickByHit>()) sticking->Collider2d = &other;
      });
  if (lodged) lodged->setParent(&other.gameObject(), true);  // it rides along with the victim
  engine().destroy(&gameObject());
}

}  // namespace game
