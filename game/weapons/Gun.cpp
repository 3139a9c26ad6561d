/*
 * Turns the gun toward its target each frame and, when loaded with a clear muzzle, starts a burst
 * that runs on as a sequence.
 */
#include "game/weapons/Gun.h"

#include "engine/core/Engine.h"
#include "game/weapons/MeleeHits.h"
#include "game/weapons/Turning.h"

namespace game {
void Gun::Aim(const eng::GameObject& target, float seconds) {
  const eng::Vec2 way = target.position() + fixPos - gameObject().position();
  if (way != eng::Vec2{}) EaseToward(gameObject(), way.angle(), seconds);
  if (!Loaded() || !MuzzleClear(Muzzle(), way)) return;
  startSequence(Burst());
  // Reloading begins with the burst, not after it, so rate counts from the first volley.
  Reload();
}

eng::Vec2 Gun::Muzzle() const { return gameObject().position() + RelativeShotPos.rotated(gameObject().rotation()); }

eng::Sequence Gun::Burst() {
  for (int volley = 0; volley < raw; ++volley) {
    // Looked up again for each volley, since the target can vanish during the wait between them.
    const eng::GameObject* aimed = target();
    if (!aimed) co_return;
    Volley(aimed->position() + fixPos);
    co_await eng::seconds(rawTime);
  }
}

void Gun::Volley(eng::Vec2 aim) {
  const eng::Vec2 muzzle = Muzzle();
  SpreadVolley(line, lineAngular, lineDif, [&](float turn, eng::Vec2 offset) {
    Shoot(muzzle, turn, aim + offset);
    QueueSound(engine(), sound);
  });
}

}  // namespace game
