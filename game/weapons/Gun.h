#pragma once
// A gun: a burst of `raw` volleys `rawTime` seconds apart every `rate` seconds at the nearest
// target within `distance`, aimed straight at the target's position + `fixPos`. Each frame with
// a target in range the gun turns toward that point; once loaded, and with no wall within 1 unit
// of the muzzle (its position + `RelativeShotPos` turned with the gun) along that way, it starts
// a burst. Bursts run on their own, so a short `rate` overlaps them. Each volley fires `line`
// projectiles from the muzzle of that moment at the target of that moment: fanned `lineAngular`
// whole degrees apart, or, when `lineDif` is not zero, parallel with aim points `lineDif` apart;
// `sound` is queued once per projectile. A burst whose target is gone fires no more volleys.
#include "engine/sequence/Sequence.h"
#include "game/weapons/RangedWeapon.h"

namespace game {

class Gun : public RangedWeapon {
 public:
  eng::Vec2 lineDif;     // spacing of parallel shots' aim points; zero: a fan
  int raw = 1;           // volleys per burst
  float rawTime = 0.1f;  // seconds between the volleys of a burst
  eng::Vec2 fixPos;      // added to the target's position when aiming

  Gun() : RangedWeapon(20) {}

 protected:
  void Aim(const eng::GameObject& target, float seconds) override;

 private:
  eng::Vec2 Muzzle() const;
  eng::Sequence Burst();
  void Volley(eng::Vec2 aim);
};

}  // namespace game
