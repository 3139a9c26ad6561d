#pragma once
// How every pickup (weapons, coins, medicine, dust) becomes takeable: a dropped one sits on the
// layer the player does not meet and blinks, 0.2 s transparent then 0.2 s visible, for its first
// second, then moves to the layer the player takes pickups on and stays visible; a placed one is
// on that layer from its first frame. The pickup's sensor owns one and calls it each frame.
//
// The whole pickup (its body and its sensor) changes layer, so a stage change sweeps a fresh
// pickup entirely and leaves a takeable one whole.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

class PickupBlinker {
 public:
  static constexpr float kUntouchableSeconds = 1;
  static constexpr float kBlinkSeconds = 0.2f;

  float timeLeft = kUntouchableSeconds;  // seconds until a dropped pickup can be taken
  float blinkTimer = 0;                  // seconds until the next blink
  bool showNext = false;                 // whether the next blink shows the icon
  eng::Color show{1, 1, 1, 1};
  eng::Color hide{1, 1, 1, 0};

  /// The first frame: the pickup's layer.
  static void Begin(eng::GameObject& pickup, bool placed);
  /// One frame of a dropped pickup: its layer and the icon's colour (the icon may be absent).
  void Tick(float deltaTime, eng::GameObject& pickup, eng::SpriteRenderer* icon);
};

}  // namespace game
