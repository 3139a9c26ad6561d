#pragma once
// Told "Additional", hurts every foe within `length` of itself once with electric damage and
// draws the chain: a beam from its start point (its position + `fixpos`, turned with it) to the
// first foe, from there to the next, in the order the foes are listed, each beam gone after
// 0.25 s. Foes are the objects tagged "Enemy" for the player's and the allies' side (layers 6,
// 9, 14, 15), "Player" for every other layer. No foe in reach: no beam, no sound.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/combat/Element.h"

namespace game {

class ChainLightning : public eng::Component {
 public:
  IntMinMax damage{1, 2, Element::Type::Electric};  // its element is always Electric
  int length = 5;
  std::string effect;  // the beam's template: one unit long from its origin along x, one unit high
  eng::AudioClipPtr sound;
  eng::Vec2 fixpos;

  void Additional() override;

 private:
  void Beam(eng::Vec2 from, eng::Vec2 to);
};

}  // namespace game
