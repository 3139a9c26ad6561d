/*
 * Runs an axe attack as one sequence, with a flag that holds back the next strike until the last
 * spin ends.
 */
#include "game/weapons/Axe.h"

#include "engine/core/Engine.h"
#include "game/weapons/MeleeHits.h"

namespace game {
namespace {

constexpr float kTurnsPerSecond = 2;  // a spin lasts 0.5 s

}  // namespace

eng::Sequence Axe::Attack() {
  attacking_ = true;
  // Read once per attack, so each spin is given the same starting angle.
  const float from = gameObject().rotation();
  spinDirection_ = -spinDirection_;
  for (int spin = 0; spin < raw; ++spin) {
    QueueSound(engine(), sound);
    Announce(*this);
    HitAround();
    co_await Spin(from, kTurnsPerSecond);
  }
  attacking_ = false;
}

}  // namespace game
