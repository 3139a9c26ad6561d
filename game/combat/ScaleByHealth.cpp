/*
 * Sets the object's local scale each frame from the hit points of the referenced enemy.
 */
#include "game/combat/ScaleByHealth.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

float ScaleByHealth::ScaleFor(int hp, int max, float minimum) {
  const float ratio = max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f;
  // With minimum 0.4, 5 of 10 hit points give 0.4 + 0.6 * 0.5 = 0.7.
  return minimum + (1 - minimum) * std::clamp(ratio, 0.0f, 1.0f);
}

void ScaleByHealth::update() {
  if (!eh) return;
  const float scale = ScaleFor(eh->GetHP(), eh->GetMax(), minimum);
  gameObject().setLocalScale({scale, scale});
}

}  // namespace game
