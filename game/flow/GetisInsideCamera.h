#pragma once
// The visible world rectangle, known to everyone: whether a point is in view (with a margin).
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/core/SceneSingleton.h"

namespace game {

class GetisInsideCamera : public SceneSingleton<GetisInsideCamera> {
 public:
  static constexpr float kMargin = 5;

  void start() override;
  void update() override;
  /// Whether the point lies in the visible rectangle grown by 5 units on every side. Inline: the
  /// activation pass asks it for every switched object each frame.
  bool isInside(eng::Vec2 position) const {
    return position.x >= viewMin_.x - kMargin && position.x <= viewMax_.x + kMargin &&
           position.y >= viewMin_.y - kMargin && position.y <= viewMax_.y + kMargin;
  }
  /// The corners of the visible world rectangle.
  eng::Vec2 GetMin() const { return viewMin_; }
  eng::Vec2 GetMax() const { return viewMax_; }

 private:
  eng::Ref<eng::Camera> camera_;
  eng::Vec2 viewMin_, viewMax_;
  eng::Vec2 cameraPosition_;  // camera position at the last computation
  eng::Vec2 screenSize_;  // screen size at the last computation
  bool computed_ = false;
};

}  // namespace game
