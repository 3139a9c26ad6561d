#include "game/enemies/Sniper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/enemies/Function.h"

namespace game {
namespace {

constexpr float kHalt = 5;

}  // namespace

void Sniper::awake() {
  Leaper::awake();
  shotdistance = std::min(shotdistance, distance);
}

void Sniper::Hunt(const eng::GameObject& target) {
  if (targetDistance_ <= static_cast<float>(shotdistance)) {
    // Holding: the sideways intent fades out, so it stops where it can shoot.
    intent_.x -= intent_.x * std::clamp(kHalt * engine().time().deltaTime(), 0.0f, 1.0f);
    return;
  }
  intent_ = Function::Chase(gameObject(), target);
  eng::Rigidbody* rigidbody = body();
  if (!LeapReady() || !rigidbody || !Function::IsZero(rigidbody->velocity())) return;
  Leaped();
  Function::Jump(*rigidbody, power);
}

}  // namespace game
