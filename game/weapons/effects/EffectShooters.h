#pragma once
// The effects that fire projectiles when told "Additional", with the shooter's contract of
// game/weapons/Shots.h and the bullet side of their own layer.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"

namespace game {

/// A ring of `volume` projectiles (360 div `volume` whole degrees apart): projectile i starts at
/// its position + `RelativeShotPos` turned by its angle, unturned, aimed 100 units further out
/// along that angle; `sound` is queued once per ring.
class ShootProjectileAround : public eng::Component {
 public:
  std::string projectile;
  int volume = 0;
  eng::Vec2 RelativeShotPos;
  eng::AudioClipPtr sound;
  void Additional() override;
};

/// Each message picks the nearest target of its side and starts a burst of its own, as the gun
/// fires one: `raw` volleys `rawTime` apart of `line` projectiles, fanned `lineAngular` whole
/// degrees apart or parallel with aim points `lineDif` apart, from its position +
/// `RelativeShotPos` turned with it, one sound per projectile. A volley aims at the target's
/// position of that moment (or, with `TargetIsPosition`, its own position + `targetPos`) +
/// `fixPos`; without a target to aim at, the rest of the burst fires nothing.
class ShootToTarget : public eng::Component {
 public:
  int line = 1;
  int lineAngular = 5;
  eng::Vec2 lineDif;
  int raw = 1;
  float rawTime = 0.1f;
  eng::Vec2 fixPos;
  eng::Vec2 RelativeShotPos;
  std::string projectile;
  eng::AudioClipPtr sound;
  bool TargetIsPosition = false;
  eng::Vec2 targetPos;

  void Additional() override;

 private:
  eng::Sequence Burst(eng::ObjectRef target);
  void Volley(eng::Vec2 aim);
};

}  // namespace game
