/*
 * Drives a weapon that searches for a target each frame and then either aims or rests. start fills
 * the timer, the hunted tag and the shot side that later frames rely on. update hands a target in
 * range to the kind's Aim, which has Loaded, MuzzleClear, Shoot and Reload to fire with; otherwise
 * Rest follows the carrier.
 */
#include "game/weapons/RangedWeapon.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/Turning.h"

namespace game {
namespace {

constexpr float kMuzzleReach = 1;        // how far in front of the muzzle a wall holds fire
// Compared with a squared length, so the limit is a move of 0.00001 units.
constexpr float kStillSquared = 1e-10f;  // a carrier moved less than this has not moved

}  // namespace

void RangedWeapon::start() {
  Reload();  // no shot in the first interval
  const int layer = gameObject().layer();
  targetTag_ = CommonClass::GetTargetTag(layer);
  bulletSide_ = BulletSide::Of(layer);
  if (eng::GameObject* parent = gameObject().parent()) {
    carrier_ = parent->ref();
    carrierAt_ = parent->position();
  }
}

void RangedWeapon::update() {
  eng::GameObject* found = CommonClass::Search_Target(&gameObject(), targetTag_);
  target_ = found ? found->ref() : eng::ObjectRef();
  const float seconds = engine().time().deltaTime();
  // The timer runs down whether the weapon aims or rests, so one that has rested long enough is
  // already loaded when a target comes into range.
  reloadTimer_ -= seconds;
  if (found && CommonClass::Distance(gameObject().position(), found->position()) < static_cast<float>(distance)) {
    Aim(*found, seconds);
  } else if (carrier_) {
    Rest(seconds);
  }
}

bool RangedWeapon::MuzzleClear(eng::Vec2 muzzle, eng::Vec2 direction) const {
  const eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  return !physics || !physics->raycast(muzzle, direction, kMuzzleReach, eng::layerBit(Layers::Ground));
}

Projectile* RangedWeapon::Shoot(eng::Vec2 muzzle, float fixdir, eng::Vec2 aim) {
  return FireFromField(gameObject(), projectile, muzzle, gameObject().rotation(), bulletSide_, fixdir, aim);
}

void RangedWeapon::Rest(float seconds) {
  const eng::Vec2 at = carrier_->position();
  if ((at - carrierAt_).lengthSquared() >= kStillSquared) lastMove_ = CommonClass::Direction(carrierAt_, at);
  // Stored even after a tiny step, so slow drift below the limit never adds up to a move. It is
  // not updated while aiming, so the first rest afterwards measures the whole way since the last
  // one.
  carrierAt_ = at;
  if (lastMove_ != eng::Vec2{}) restAngle_ = lastMove_.angle();
  EaseToward(gameObject(), restAngle_, seconds);
}

}  // namespace game
