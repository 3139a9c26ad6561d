/*
 * Runs a timed damage loop. start() makes sure the interval is usable and hands over to the
 * Lodged() sequence, which waits, hurts, announces and finally destroys its own object.
 */
#include "game/weapons/StickByHit.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/combat/CommonClass.h"
#include "game/weapons/MeleeHits.h"

namespace game {
namespace {

constexpr float kDefaultInterval = 0.3f;

}  // namespace

void StickByHit::start() {
  if (!Collider2d) return;
  // Ticks that add no time would never reach the lifetime.
  if (!(Interval > 0)) {
    eng::log::warn("StickByHit on ", gameObject().name(), ": \"_interval\" ", Interval, " is not above 0; using ",
                   kDefaultInterval);
    Interval = kDefaultInterval;
  }
  startSequence(Lodged());
}

eng::Sequence StickByHit::Lodged() {
  float elapsed = 0;
  while (elapsed < Lifetime) {
    co_await eng::seconds(Interval);
    elapsed += Interval;
    // Fetched again on each tick, as the collider can vanish during the wait; such a tick deals no
    // damage but still counts and is announced.
    if (const eng::Collider* victim = Collider2d.get())
      CommonClass::ApplyDamage(Damage, 0, gameObject().position(), *victim);
    Announce(*this);
  }
  engine().destroy(&gameObject());
}

}  // namespace game
