#pragma once
// The play screen's health bar: a slider from 0 to the player's maximum health filled to the
// current health, and both numbers drawn as digit sprites ("<sprite=N>" per digit, from the
// labels' sprite sheet). It reads the health record each frame and rewrites the bar and the
// texts only when a value changed, so a quiet frame lays out no text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UISlider.h"
#include "engine/render/ui/UIText.h"

namespace game {

class HealthBar : public eng::Component {
 public:
  eng::Ref<eng::UISlider> bar;
  eng::Ref<eng::UIText> maxtext, curtext;

  void update() override { SetValue(); }
  /// Refreshes the bar and both numbers from the health record when they changed.
  void SetValue();
  /// A number as one inline digit sprite per decimal character: 120 → "<sprite=1><sprite=2><sprite=0>".
  static std::string DigitSprites(int value);

 private:
  int shownMax_ = -1, shownHp_ = -1;  // nothing shown yet
};

/// Carries no behaviour: objects may have it and it does nothing.
class Dispose : public eng::Component {};

}  // namespace game
