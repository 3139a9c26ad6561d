/*
 * Finds the colliders of one layer inside a circle and passes them to the damage code, with small
 * helpers that send a message and queue a sound. The functions keep no state of their own, so any
 * component can share them.
 */
#include "game/weapons/MeleeHits.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CommonClass.h"
#include "game/core/SoundQueue.h"

namespace game {

std::vector<eng::Collider*> CollidersAround(eng::Engine& engine, eng::Vec2 center, float radius, int layer) {
  const eng::PhysicsWorld* physics = engine.get<eng::PhysicsWorld>();
  // The range check lets a caller pass -1 for "no layer", as Shield does, and get an empty list.
  if (!physics || layer < 0 || layer >= eng::kLayerCount) return {};
  return physics->overlapCircleAll(center, radius, eng::layerBit(layer));
}

void HitAround(const eng::Component& weapon, const IntMinMax& damage, float force, float radius, int layer) {
  const eng::Vec2 origin = weapon.gameObject().position();
  for (eng::Collider* collider : CollidersAround(weapon.engine(), origin, radius, layer))
    CommonClass::ApplyDamage(damage, force, origin, *collider);
}

void Announce(const eng::Component& weapon) { weapon.gameObject().sendMessage(&eng::Component::Additional); }

void QueueSound(eng::Engine& engine, const eng::AudioClipPtr& clip) {
  if (SoundQueue* sound = SoundQueue::Instance(engine)) sound->AddQueue(clip);
}

}  // namespace game
