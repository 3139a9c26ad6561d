#pragma once
// The powers of the ruby, sapphire and emerald, each on its kind's orbiting jewel. Their strength
// is the kind's count (at most 10) read every frame:
// - the ruby heals the player 1 every 11 − count seconds while hurt (never one at 0, who has
//   died); its countdown keeps falling while health is full, so the first heal after a hit comes
//   at once;
// - the sapphire sets every enemy's drop bonus to count × 0.1;
// - the emerald sets the player's speed and jump bonus to count × 0.2.
// The diamond's power is DiamondScript.
#include "engine/core/Component.h"

namespace game {

/// 11 − count seconds: 10 s with one jewel, 1 s with ten.
float JewelPeriod(int count);

class RubyScript : public eng::Component {
 public:
  int ruby = 0;
  float t = 0;   // the period, seconds
  float ct = 0;  // the countdown to the next heal

  void update() override;
};

class SapphireScript : public eng::Component {
 public:
  static constexpr float kBonusPerJewel = 0.1f;

  int sapphire = 0;
  float ratio = 0;

  void update() override;
};

class EmeraldScript : public eng::Component {
 public:
  static constexpr float kBonusPerJewel = 0.2f;

  int emerald = 0;
  float ratio = 0;

  void update() override;
};

}  // namespace game
