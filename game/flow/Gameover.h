#pragma once
// The game-over caption: hidden and transparent red until the player's hit points are gone; then,
// once, it shows, waits 3 s and fades in over 3 s. The stage manager returns to the hub 10 s after
// the death.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIText.h"
#include "engine/sequence/Sequence.h"

namespace game {

class Gameover : public eng::Component {
 public:
  static constexpr float kPause = 3;  // seconds the shown caption stays transparent
  static constexpr float kFade = 3;   // seconds of its fade in

  eng::Ref<eng::UIText> text;

  void start() override;
  void update() override;

 private:
  eng::Sequence Caption();
  void setOpacity(float a);

  bool started_ = false;  // the caption sequence has started
};

}  // namespace game
