/*
 * Fires projectiles on the bullet side of the carrier's layer, through FireFromField. The ring
 * goes out within a single call, while the targeted burst runs as a sequence that outlives the
 * message and looks up target, muzzle and side again for each volley.
 */
#include "game/weapons/effects/EffectShooters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/CommonClass.h"
#include "game/weapons/MeleeHits.h"
#include "game/weapons/Shots.h"

namespace game {
namespace {

constexpr float kRingAimReach = 100;  // how far out along its angle a ring's projectile aims

}  // namespace

void ShootProjectileAround::Additional() {
  // Also keeps the division by `volume` below away from zero.
  if (volume <= 0) return;
  const BulletSide side = BulletSide::Of(gameObject().layer());
  const eng::Vec2 center = gameObject().position();
  for (int i = 0; i < volume; ++i) {
    // The division is done in whole numbers first: 7 projectiles stand 51 degrees apart, the last
    // at 306, leaving a gap of 54. Above 360 the step is 0 and they all share one direction.
    const float angle = static_cast<float>(360 / volume * i);
    const eng::Vec2 at = center + RelativeShotPos.rotated(angle);
    const eng::Vec2 outward{std::cos(angle * eng::kDegToRad), std::sin(angle * eng::kDegToRad)};
    // The aim point is reckoned from the projectile's start, so the offset counts twice.
    const eng::Vec2 aim = at + RelativeShotPos.rotated(angle) + outward * kRingAimReach;
    FireFromField(gameObject(), projectile, at, 0, side, 0, aim);
  }
  if (sound) QueueSound(engine(), sound);
}

void ShootToTarget::Additional() {
  eng::GameObject* found = CommonClass::Search_Target(&gameObject(), CommonClass::GetTargetTag(gameObject().layer()));
  // The burst gets a handle instead of a pointer, since the target may be destroyed between
  // volleys.
  startSequence(Burst(found ? found->ref() : eng::ObjectRef()));
}

eng::Sequence ShootToTarget::Burst(eng::ObjectRef target) {
  for (int volley = 0; volley < raw; ++volley) {
    // Checked before every volley; with `TargetIsPosition` the target is not needed and may be
    // empty.
    if (!TargetIsPosition && !target) co_return;
    const eng::Vec2 aimed = TargetIsPosition ? gameObject().position() + targetPos : target->position();
    Volley(aimed + fixPos);
    co_await eng::seconds(std::max(rawTime, 0.0f));
  }
}

void ShootToTarget::Volley(eng::Vec2 aim) {
  const float rotation = gameObject().rotation();
  const eng::Vec2 muzzle = gameObject().position() + RelativeShotPos.rotated(rotation);
  const BulletSide side = BulletSide::Of(gameObject().layer());
  SpreadVolley(line, lineAngular, lineDif, [&](float turn, eng::Vec2 offset) {
    FireFromField(gameObject(), projectile, muzzle, rotation, side, turn, aim + offset);
    QueueSound(engine(), sound);
  });
}

}  // namespace game
