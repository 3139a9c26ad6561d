#pragma once
// What the bow and the gun share. On its first frame the weapon reads its side from its own
// layer (the tag it hunts, the tag and layer of its shots), takes its parent as the carrier and
// loads its timer with `rate`, so the first shot comes one interval after it is made. Each frame
// the timer counts down and the weapon looks for the nearest object of the hunted tag: one
// nearer than `distance` is the kind's to aim at (Aim); otherwise the weapon rests, easing
// toward the way its carrier last moved and keeping that heading while the carrier stands.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/weapons/Shots.h"

namespace game {

class RangedWeapon : public eng::Component {
 public:
  float rate = 1;             // seconds between volleys (the gun's bursts)
  int line = 1;               // projectiles per volley
  int lineAngular = 5;        // degrees between neighbouring projectiles of a fan
  int distance = 0;           // range: a target must be nearer, world units
  eng::Vec2 RelativeShotPos;  // muzzle offset from the weapon's position
  std::string projectile;     // template carrying a Projectile
  eng::AudioClipPtr sound;

  void start() override;
  void update() override;

  /// The nearest object of the hunted tag as found this frame; nullptr for none.
  eng::GameObject* target() const { return target_.get(); }

 protected:
  explicit RangedWeapon(int range) : distance(range) {}

  /// Aims at a target in range: turns toward it and fires once loaded with a clear muzzle.
  virtual void Aim(const eng::GameObject& target, float seconds) = 0;

  bool Loaded() const { return reloadTimer_ < 0; }
  void Reload() { reloadTimer_ = rate; }
  /// Whether nothing solid (layer 0) lies within 1 unit of the muzzle along the direction.
  bool MuzzleClear(eng::Vec2 muzzle, eng::Vec2 direction) const;
  /// Fires one `projectile` from the muzzle with the weapon's rotation and side; nullptr when
  /// there is nothing to fire (a bad template is logged once and fires nothing after).
  Projectile* Shoot(eng::Vec2 muzzle, float fixdir, eng::Vec2 aim);

 private:
  void Rest(float seconds);

  eng::ObjectRef target_;
  eng::ObjectRef carrier_;
  std::string_view targetTag_;
  BulletSide bulletSide_;
  float reloadTimer_ = 0;
  float restAngle_ = 0;
  eng::Vec2 lastMove_;   // unit direction of the carrier's last move
  eng::Vec2 carrierAt_;  // the carrier's position at the last rest step
};

}  // namespace game
