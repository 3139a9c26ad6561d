#pragma once
// Draws the stick's two markers: the anchor where the drag began and the finger, on one
// horizontal line, dimmed while the stick is saturated.
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UIImage.h"
#include "game/player/PlayerMove.h"

namespace game {

class Controlling : public eng::Component {
 public:
  eng::Ref<eng::UIImage> firstTouch_image;
  eng::Ref<eng::UIImage> currentTouch_image;

  void start() override;
  void update() override;

 private:
  void Show(bool shown);
  void Place(const eng::Ref<eng::UIImage>& marker, eng::Vec2 pixels) const;

  eng::Ref<PlayerMove> move_;
};

}  // namespace game
