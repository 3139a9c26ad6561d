#include "game/weapons/Bow.h"

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"
#include "game/weapons/MeleeHits.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Turning.h"

namespace game {
namespace {

constexpr double kArrowSeconds = 10;  // an arrow's life at most

}  // namespace

void Bow::Aim(const eng::GameObject& target, float seconds) {
  const eng::Vec2 from = gameObject().position();
  const eng::Vec2 aim = target.position();
  // A lob's direction, at most 1 long; none for a target straight above or below.
  const eng::Vec2 lob = CommonClass::CalculateVelocity(engine(), from, aim, 1, static_cast<float>(angle));
  if (lob != eng::Vec2{}) EaseToward(gameObject(), lob.angle(), seconds);
  const eng::Vec2 muzzle = from + RelativeShotPos;
  if (!Loaded() || !MuzzleClear(muzzle, lob)) return;
  for (int i = 0; i < line; ++i)
    if (Projectile* arrow = Shoot(muzzle, static_cast<float>(FanTurn(lineAngular, line, i)), aim))
      engine().destroy(&arrow->gameObject(), kArrowSeconds);
  QueueSound(engine(), sound);
  Reload();
}

}  // namespace game
