#include "game/enemies/Bomber.h"

#include <algorithm>

#include "game/enemies/Function.h"

namespace game {
namespace {

constexpr float kHover = 0.2f;  // the vertical intent it eases toward
constexpr float kEase = 5;      // of the way a second

}  // namespace

void Bomber::Hunt(const eng::GameObject& target, float seconds) {
  intent_.x = Function::Chase(gameObject(), target).x;
  const float above = gameObject().position().y - target.position().y;
  const int lowest = FlyingHeight * 4 / 5, highest = FlyingHeight * 6 / 5;
  const float ease = std::clamp(kEase * seconds, 0.0f, 1.0f);
  if (above < static_cast<float>(lowest)) intent_.y += (kHover - intent_.y) * ease;
  if (above > static_cast<float>(highest)) intent_.y += (-kHover - intent_.y) * ease;
}

}  // namespace game
