#pragma once
// What a sticking projectile leaves lodged in its victim (the template a Projectile names as
// `stickPrefab`). It rides along as a child of the victim's collider object and, from its first
// frame, hurts that collider every `Interval` seconds with `Damage` (no push), each tick telling
// its own object ("Additional"), until the ticks have covered `Lifetime`: with the defaults 11
// ticks over 3.3 s, since ten sums of 0.3 stay just below 3. Without a collider it runs no ticks.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/sequence/Sequence.h"
#include "game/combat/Element.h"

namespace game {

class StickByHit : public eng::Component {
 public:
  // Designer fields "_damage", "_lifetime", "_interval"; the collider is set by the projectile.
  IntMinMax Damage{1, 2, Element::Type::None};
  float Lifetime = 3;
  float Interval = 0.3f;
  eng::Ref<eng::Collider> Collider2d;

  void start() override;

 private:
  eng::Sequence Lodged();
};

}  // namespace game
