#include "game/combat/DroppedBody.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {

void DroppedBody::start() {
  size = gameObject().localScale().x;
  startSequence(Fall(engine().random().range(-1.0f, 1.0f)));
}

eng::Sequence DroppedBody::Fall(float sideways) {
  float rise = 5;
  float left = 1;  // the share of the size still shown
  while (true) {
    rise -= 0.2f;
    gameObject().setPosition(gameObject().position() + eng::Vec2{sideways, rise} * stepSeconds);
    const float shown = size * std::clamp(left, 0.0f, 1.0f);
    gameObject().setLocalScale({shown, shown});
    co_await eng::seconds(stepSeconds);
    left -= stepSeconds / 3;
    if (left <= 0) break;
  }
  engine().destroy(&gameObject());
}

}  // namespace game
