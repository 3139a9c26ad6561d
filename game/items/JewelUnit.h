#pragma once
// The jewel unit, on an object that follows the player (a child of it): every jewel kind the
// player holds circles its centre at one unit as an object of its own, clockwise at 30 degrees a
// second, and outside the hub carries its kind's power. Each time the player is hurt there is a
// `lossrate` percent chance that one carried jewel, drawn among the kinds held, falls away as a
// body (`bodyPrefab`) and `loss` sounds; a kind whose count reached 0 leaves the orbit the next
// frame. The counts load when the unit is created.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/items/JewelUnitStatus.h"

namespace game {

class JewelUnit : public eng::Component {
 public:
  static constexpr float kTurnDegreesPerSecond = -30;  // clockwise
  static constexpr std::array<const char*, 4> kOrbiterNames = {"RubyUnit", "DiamondUnit", "SapphireUnit",
                                                               "EmeraldUnit"};

  // Sprites of each kind, in orbit and when lost.
  std::string ruby, diamond, sapphire, emerald;
  std::string bodyPrefab;  // the falling body of a lost jewel
  eng::AudioClipPtr loss;
  std::string Diamond_Effect, Diamond_CutEffect;  // handed to the diamond's power
  std::array<eng::ObjectRef, 4> j;                // the orbiting jewels by kind; absent while a count is 0
  float lossrate = 8;                             // percent chance per hurt
  int currenthp = 0;                              // the player's health as last seen

  void awake() override;
  void update() override;
  void onDestroy() override;

  /// The offset of a kind's jewel from the centre before the turn: ruby above, then clockwise.
  static eng::Vec2 Offset(Jewel jewel);

 private:
  const std::string& SpriteOf(Jewel jewel) const;
  /// Makes the orbiting jewels of kinds now held and removes those of kinds no longer held.
  void KeepOrbit();
  eng::GameObject* MakeOrbiter(Jewel jewel);
  void Orbit();
  /// The loss roll, once a frame, when health fell since last seen.
  void WatchHealth();
  void LoseOne();
  /// The player's health now; none without a player.
  bool PlayerHp(int& hp) const;

  bool seenHealth_ = false;
};

}  // namespace game
