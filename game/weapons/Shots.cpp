/*
 * Creates projectiles from templates and computes how a volley is spread. FireFromField wraps
 * FireProjectile and switches off a field that yields no shot, while FanTurn and ParallelStep are
 * plain whole-number arithmetic.
 */
#include "game/weapons/Shots.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/combat/CommonClass.h"
#include "game/weapons/Projectile.h"

namespace game {

BulletSide BulletSide::Of(int shooterLayer) {
  return {std::string(CommonClass::GetBulletTag(shooterLayer)), CommonClass::GetBulletLayer(shooterLayer)};
}

Projectile* FireProjectile(eng::Engine& engine, std::string_view name, eng::Vec2 muzzle, float rotation,
                           const BulletSide& side, float fixdir, eng::Vec2 target) {
  Projectile* shot = nullptr;
  // The set-up runs inside instantiate because Projectile::start reads the object's layer to
  // choose its target tag, so the layer must be in place by then.
  eng::GameObject* made = engine.instantiate(name, muzzle, rotation, nullptr, [&](eng::GameObject& root) {
    root.transform().z = 0;
    root.setTag(side.tag);
    root.setLayer(side.layer);
    shot = root.getComponent<Projectile>();
    if (shot) shot->Set(fixdir, target);
  });
  if (made && !shot) engine.destroy(made);
  return shot;
}

Projectile* FireFromField(const eng::GameObject& shooter, std::string& projectile, eng::Vec2 muzzle, float rotation,
                          const BulletSide& side, float fixdir, eng::Vec2 target) {
  if (projectile.empty()) return nullptr;
  Projectile* shot = FireProjectile(shooter.engine(), projectile, muzzle, rotation, side, fixdir, target);
  if (!shot) {
    eng::log::warn(shooter.name(), ": \"projectile\" ", eng::log::quote(projectile),
                   " is no template with a Projectile; it fires nothing");
    // The caller's own string is emptied, so the next call returns at the check above and the
    // warning is not repeated.
    projectile.clear();
  }
  return shot;
}

// Multiplying before halving keeps the fan nearly centred: 4 shots 5 apart start at 15 / 2 = 7 and
// turn by 7, 2, -3, -8.
int FanTurn(int lineAngular, int line, int i) { return lineAngular * (line - 1) / 2 - i * lineAngular; }

// Halving drops the remainder, so 4 shots give 1, 0, -1, -2.
int ParallelStep(int line, int i) { return (line - 1) / 2 - i; }

}  // namespace game
