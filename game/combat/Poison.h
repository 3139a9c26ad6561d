#pragma once
// Damage over time on a character (the player or an enemy): one roll of the damage range every
// `rate` seconds until `time` seconds have passed, with a translucent outline in `color` around
// the character's "Sprite" child while it lasts. A character carries at most one; poisoning it
// again only refreshes it.
#include "engine/core/Component.h"
#include "engine/render/SpriteOutline.h"
#include "game/combat/Element.h"

namespace game {

class Poison : public eng::Component {
 public:
  static constexpr float outlineAlpha = 0.5f;

  IntMinMax damage;  // one tick; its element is Poison
  float rate = 1;    // seconds between ticks
  int time = 0;      // lifetime in seconds
  eng::Color color = eng::Color::white();

  /// Takes the values, restarts the lifetime and puts the next tick a full rate away.
  void SetPoison(const IntMinMax& tickDamage, float tickRate, int lifetime, eng::Color outlineColor);
  /// The target's Poison (attached when it has none), set with these values.
  static Poison& Apply(eng::GameObject& target, const IntMinMax& tickDamage, float tickRate, int lifetime,
                       eng::Color outlineColor);

  void start() override { attachOutline(5); }
  void update() override;

  float timeLeft() const { return timeLeft_; }
  /// The outline now shown, absent between a colour change and its return.
  eng::SpriteOutline* outline() const { return outline_.get(); }

 private:
  eng::Color outlineColor() const { return {color.r, color.g, color.b, outlineAlpha}; }
  /// Adds the outline to the direct child "Sprite" with a solid size and blur of `size` pixels.
  void attachOutline(int size);
  void removeOutline();
  void tick();

  eng::Ref<eng::SpriteOutline> outline_;
  float timeLeft_ = 0;     // seconds of poison left
  float timeToTick_ = 0;   // seconds until the next tick
};

}  // namespace game
