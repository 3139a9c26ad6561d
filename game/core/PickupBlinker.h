#pragma once
// How every pickup (weapons, coins, medicine, dust) becomes takeable: a dropped one sits on the
// layer the player does not meet and blinks, 0.2 s transparent then 0.2 s visible, for its first
// second, then moves to the layer the player takes pickups on and stays visible; a placed one is
// on that layer from its first frame. The pickup's sensor object owns one and calls it each
// frame.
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

  float t = kUntouchableSeconds;  // seconds left until a dropped pickup can be taken
  float ct = 0;                   // seconds left until the next blink
  bool c = false;                 // whether the next blink shows the icon
  eng::Color show{1, 1, 1, 1};
  eng::Color hide{1, 1, 1, 0};

  /// The first frame: the sensor's layer.
  static void Begin(eng::GameObject& sensor, bool placed);
  /// One frame of a dropped pickup: the sensor's layer and the icon's colour (the icon may be
  /// absent).
  void Tick(float deltaTime, eng::GameObject& sensor, eng::SpriteRenderer* icon);
};

}  // namespace game
