/*
 * Binds the text names of the effect components and their fields to the C++ types and members
 * behind them. The circle effects go through one helper for their common fields and then add their
 * own.
 */
#include "game/weapons/effects/EffectRegistration.h"

#include "engine/audio/ClipField.h"
#include "game/combat/CombatFields.h"
#include "game/weapons/effects/ChainLightning.h"
#include "game/weapons/effects/CircleEffects.h"
#include "game/weapons/effects/EffectShooters.h"
#include "game/weapons/effects/Spawns.h"
#include "game/weapons/effects/Triggers.h"

namespace game {
namespace {

// The designer fields the three circle effects share.
template <class T>
eng::TypeBuilder<T> circle(eng::TypeBuilder<T> type) {
  // The builder's type depends on T, so each chained call needs the `template` keyword to parse.
  // The builder is returned, which lets a caller append further fields to the shared four.
  return type.template field<int>("distance", &T::distance)
      .template field<IntMinMax>("damage", &T::damage)
      .template field<int>("force", &T::force)
      .template field<std::string>("prefab", &T::prefab);
}

}  // namespace

void registerEffectComponents(eng::ComponentRegistry& registry) {
  // With the default `distance` of 0 this trigger stays silent, because no foe can be nearer than
  // 0; a positive value is needed to make it fire.
  registry.add<AdditionalByTime>("AdditionalByTime")
      .field("distance", &AdditionalByTime::distance)
      .field("rate", &AdditionalByTime::rate)
      .field("sound", &AdditionalByTime::sound);
  // `rate` is an int here but a float in AdditionalByTime, so this interval can only be whole
  // seconds.
  registry.add<CounterwithAdditional>("CounterwithAdditional").field("rate", &CounterwithAdditional::rate);
  circle(registry.add<Boom>("Boom")).field("sound", &Boom::sound).field("destroy", &Boom::destroy);
  circle(registry.add<ExplosionByAdditional>("ExplosionByAdditional"));
  circle(registry.add<DamageInDistance>("DamageInDistance"));
  registry.add<ChainLightning>("ChainLightning")
      .field("damage", &ChainLightning::damage)
      .field("length", &ChainLightning::length)
      .field("effect", &ChainLightning::effect)
      .field("sound", &ChainLightning::sound)
      .field("fixpos", &ChainLightning::fixpos);
  registry.add<InstantiateByAdditional>("InstantiateByAdditional")
      .field("prefab", &InstantiateByAdditional::prefab)
      .field("fixpos", &InstantiateByAdditional::fixpos);
  // `volume` defaults to 0, which makes the ring fire nothing and play no sound.
  registry.add<ShootProjectileAround>("ShootProjectileAround")
      .field("projectile", &ShootProjectileAround::projectile)
      .field("volume", &ShootProjectileAround::volume)
      .field("RelativeShotPos", &ShootProjectileAround::RelativeShotPos)
      .field("sound", &ShootProjectileAround::sound);
  // `fixPos` shifts the aim point along the world axes, unlike the `fixpos` of other effects,
  // which shifts a start point and turns with the carrier.
  registry.add<ShootToTarget>("ShootToTarget")
      .field("line", &ShootToTarget::line)
      .field("lineAngular", &ShootToTarget::lineAngular)
      .field("lineDif", &ShootToTarget::lineDif)
      .field("raw", &ShootToTarget::raw)
      .field("rawTime", &ShootToTarget::rawTime)
      .field("fixPos", &ShootToTarget::fixPos)
      .field("RelativeShotPos", &ShootToTarget::RelativeShotPos)
      .field("projectile", &ShootToTarget::projectile)
      .field("sound", &ShootToTarget::sound)
      .field("TargetIsPosition", &ShootToTarget::TargetIsPosition)
      .field("targetPos", &ShootToTarget::targetPos);
  // The order of `enemyPrefab` matters: an entry's index sets its angle on the ring, and an empty
  // entry still takes up its place.
  registry.add<SummonAllies>("SummonAllies")
      .field("enemyPrefab", &SummonAllies::enemyPrefab)
      .field("lifetime", &SummonAllies::lifetime)
      .field("fixPosition", &SummonAllies::fixPosition)
      .field("shotSound", &SummonAllies::shotSound);
}

}  // namespace game
