#include "game/flow/PlayerCamera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/flow/StageManager.h"

namespace game {
namespace {

// Below the minimum gives the minimum, otherwise above the maximum gives the maximum: a range
// narrower than the view settles on one of its ends.
float limit(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

void PlayerCamera::update() {
  if (StageManager* manager = StageManager::Instance(engine())) {
    rangeMin_ = manager->GetCameraMin();
    rangeMax_ = manager->GetCameraMax();
  }
}

void PlayerCamera::fixedUpdate() {
  if (target) followed_ = target->position();
  float k = std::clamp(engine().time().deltaTime() * 8.0f, 0.0f, 1.0f);
  eng::Vec2 c{limit(followed_.x, rangeMin_.x, rangeMax_.x), limit(followed_.y, rangeMin_.y, rangeMax_.y)};
  eng::Vec2 at = gameObject().position();
  gameObject().setPosition({at.x + (c.x - at.x) * k, at.y + (c.y - at.y) * k});
  gameObject().transform().z = -10;
}

}  // namespace game
