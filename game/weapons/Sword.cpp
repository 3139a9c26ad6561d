/*
 * Deals the damage of a strike at once through HitAround(), while the Swing() sequence runs on
 * over later frames and keeps attacking_ set until the spin ends.
 */
#include "game/weapons/Sword.h"

#include "engine/core/Engine.h"
#include "game/weapons/MeleeHits.h"

namespace game {
namespace {

constexpr float kTurnsPerSecond = 5;  // a spin lasts 0.2 s

}  // namespace

void Sword::Strike() {
  Announce(*this);
  startSequence(Swing());
  HitAround();
  QueueSound(engine(), sound);
}

eng::Sequence Sword::Swing() {
  attacking_ = true;
  spinDirection_ = RightOnly ? -1 : -spinDirection_;
  co_await Spin(gameObject().rotation(), kTurnsPerSecond);
  attacking_ = false;
}

}  // namespace game
