#pragma once
// What every melee weapon does when it lands a blow around itself: find the colliders of one
// layer within a circle, hurt them from the weapon's position, tell its own object, queue a sound.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/combat/Element.h"

namespace game {

/// The colliders on the layer that overlap the circle around the point.
std::vector<eng::Collider*> CollidersAround(eng::Engine& engine, eng::Vec2 center, float radius, int layer);

/// Hurts every collider on the layer within radius of the weapon, pushed away from it by force.
void HitAround(const eng::Component& weapon, const IntMinMax& damage, float force, float radius, int layer);

/// Sends "Additional" to the weapon's own object, for the effects that ride on it.
void Announce(const eng::Component& weapon);

/// Queues the clip with the scene's sound player; an absent clip is ignored there.
void QueueSound(eng::Engine& engine, const eng::AudioClipPtr& clip);

}  // namespace game
