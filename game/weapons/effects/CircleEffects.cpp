/*
 * Gathers the colliders in a circle, places the effect object, then deals the damage. The three
 * effects share that one path and differ in where the prefab goes, whether a sound is queued and
 * whether the carrier ends.
 */
#include "game/weapons/effects/CircleEffects.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/CommonClass.h"
#include "game/weapons/MeleeHits.h"
#include "game/weapons/effects/EffectObjects.h"

namespace game {

void CircleEffect::Blast(bool atEachVictim) {
  const eng::Vec2 origin = gameObject().position();
  // A negative `distance` counts as 0. The victims are collected before any prefab is made, so
  // this blast cannot pick up its own effect object.
  const auto victims = CollidersAround(engine(), origin, static_cast<float>(std::max(distance, 0)),
                                       CommonClass::GetTargetLayer(gameObject().layer()));
  if (!atEachVictim) MakeFromField(*this, prefab, "prefab", origin);
  else
    for (const eng::Collider* victim : victims) MakeFromField(*this, prefab, "prefab", victim->gameObject().position());
  for (const eng::Collider* victim : victims)
    CommonClass::ApplyDamage(damage, static_cast<float>(force), origin, *victim);
}

void Boom::Additional() {
  Blast(false);
  QueueSound(engine(), sound);
  if (destroy) engine().destroy(&gameObject());
}

void ExplosionByAdditional::Additional() {
  Blast(false);
  engine().destroy(&gameObject());
}

void DamageInDistance::Additional() { Blast(true); }

}  // namespace game
