#include "game/weapons/Gun.h"

#include "engine/core/Engine.h"
#include "game/weapons/MeleeHits.h"
#include "game/weapons/Turning.h"

namespace game {
namespace {

constexpr float kParallelSquared = 1e-10f;  // a lineDif shorter than this makes a fan

}  // namespace

void Gun::Aim(const eng::GameObject& target, float seconds) {
  const eng::Vec2 way = target.position() + fixPos - gameObject().position();
  if (way != eng::Vec2{}) EaseToward(gameObject(), way.angle(), seconds);
  if (!Loaded() || !MuzzleClear(Muzzle(), way)) return;
  startSequence(Burst());
  Reload();
}

eng::Vec2 Gun::Muzzle() const { return gameObject().position() + RelativeShotPos.rotated(gameObject().rotation()); }

eng::Sequence Gun::Burst() {
  for (int volley = 0; volley < raw; ++volley) {
    const eng::GameObject* aimed = target();
    if (!aimed) co_return;
    Volley(aimed->position() + fixPos);
    co_await eng::seconds(rawTime);
  }
}

void Gun::Volley(eng::Vec2 aim) {
  const bool parallel = lineDif.lengthSquared() >= kParallelSquared;
  const eng::Vec2 muzzle = Muzzle();
  for (int i = 0; i < line; ++i) {
    const float turn = parallel ? 0.0f : static_cast<float>(FanTurn(lineAngular, line, i));
    const eng::Vec2 offset = parallel ? lineDif * static_cast<float>(ParallelStep(line, i)) : eng::Vec2{};
    Shoot(muzzle, turn, aim + offset);
    QueueSound(engine(), sound);
  }
}

}  // namespace game
