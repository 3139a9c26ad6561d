#pragma once
// The effects that hurt every foe within a circle around themselves when told "Additional":
// the colliders on the hurt layer of the object's own layer that overlap the circle of
// `distance`, hurt with `damage` and pushed by `force` from the effect's position.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/combat/Element.h"

namespace game {

class CircleEffect : public eng::Component {
 public:
  int distance = 5;
  IntMinMax damage{1, 2};
  int force = 0;
  std::string prefab;  // effect template, may be empty

 protected:
  /// Hurts the foes in the circle, placing `prefab` first: once at the effect's position, or
  /// with atEachVictim at each victim's object.
  void Blast(bool atEachVictim);
};

/// An explosion around itself with a sound; with `destroy` it ends its own object after.
class Boom : public CircleEffect {
 public:
  eng::AudioClipPtr sound;
  bool destroy = false;
  void Additional() override;
};

/// An explosion around itself that always ends its own object: a shot carrying it explodes at
/// the first contact that tells it.
class ExplosionByAdditional : public CircleEffect {
 public:
  void Additional() override;
};

/// Damage around itself with `prefab` at each victim; it stays.
class DamageInDistance : public CircleEffect {
 public:
  void Additional() override;
};

}  // namespace game
