#pragma once
// A shield: when a foe or a hostile bullet comes within `radius` and the cool-down is over, it
// queues `beginsound` and opens its ring (`projectile`, shown only while open) for `duration`
// seconds. While open the ring turns `rotSpeed` degrees a second; every `rate` seconds, the first
// time `rate` after opening, every foe collider within `radius` is hurt; and every hostile bullet
// within `radius` is deleted each frame, each with a `CutEffect` flash (0.2 s, sorting layer
// "Effect") and `cutsound`. The cool-down `time` counts from the moment the ring closes.
// Hostile bullets are those of layer 10 for a shield on layer 6 or 9, of layer 9 on 7 or 10;
// on any other layer it cuts none.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "game/combat/Element.h"

namespace game {

class Shield : public eng::Component {
 public:
  int duration = 3;  // seconds open
  int time = 5;      // seconds closed before it can open again
  eng::ObjectRef projectile;
  float radius = 3;
  float rate = 0.2f;  // seconds between damage ticks while open
  IntMinMax damage;
  float knockback = 0;
  float rotSpeed = 60;    // degrees per second, counter-clockwise
  std::string CutEffect;  // sprite of the flash where a bullet was deleted
  eng::AudioClipPtr beginsound;
  eng::AudioClipPtr cutsound;

  void start() override;
  void update() override;

  bool attacking() const { return open_; }

 private:
  eng::Sequence Shielding();
  void Tick(float seconds);
  void CutBullets();

  int targetLayer_ = 0;
  int bulletLayer_ = -1;  // none
  float tickTimer_ = 0;
  float cooldown_ = 0;
  bool open_ = false;
};

}  // namespace game
