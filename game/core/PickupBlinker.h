#pragma once
// How every pickup (weapons, coins, medicine, dust) becomes takeable: a dropped one sits on the
// layer the player does not meet and blinks, 0.2 s transparent then 0.2 s visible, for its first
// second, then moves to the layer the player takes pickups on and stays visible; a placed one is
// on that layer from its first frame. The pickup's sensor owns one and calls it each frame.
//
// The whole pickup (its body and its sensor) changes layer, so a stage change sweeps a fresh
// pickup entirely and leaves a takeable one whole.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
class Collider;
class GameObject;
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

/// The trigger child of a pickup of kind P (which answers isPlaced() and takes Pick(collider)):
/// keeps a fresh dropped pickup untouchable and blinking for its first second and hands every
/// touch to its pickup. ItemCollider, CoinCollider and MedicineCollider are such sensors.
template <class P>
class PickupSensor : public eng::Component {
 public:
  eng::Ref<P> parent;
  eng::Ref<eng::SpriteRenderer> s;  // the pickup's icon, blinked while it cannot be taken

  void start() override { PickupBlinker::Begin(pickup(), placed()); }
  void update() override {
    if (!placed()) blinker_.Tick(engine().time().deltaTime(), pickup(), s.get());
  }
  void onTriggerStay(eng::Collider& other) override {
    if (parent) parent->Pick(other);
  }

 private:
  bool placed() const { return parent && parent->isPlaced(); }
  /// The pickup's root: the parent pickup's object, or this one without a parent.
  eng::GameObject& pickup() { return parent ? parent->gameObject() : gameObject(); }

  PickupBlinker blinker_;
};

}  // namespace game
