#pragma once
// What every shooter does to fire one projectile, and how a volley spreads its shots.
//
// Firing follows the shooter's contract: the projectile is made from its template at the muzzle
// (depth 0) with the shooter's rotation, takes the bullet tag of the shooter's layer and, on its
// own object only, the bullet layer, and holds the aim (`fixdir`, `target`) before its first
// frame. A volley of `line` shots spreads either as a fan, whole degrees apart, or as parallel
// lines whose aim points step by a fixed offset; both count in whole numbers, so an even volley
// leans to the clockwise side (2 shots 5 degrees apart turn by 2 and -3).
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class Projectile;

/// The tag and layer a shooter on a layer gives its projectiles.
struct BulletSide {
  std::string tag;
  int layer = 0;
  static BulletSide Of(int shooterLayer);
};

/// Makes the template's projectile at the muzzle with the shooter's contract in place. nullptr
/// when the template is unknown or carries no Projectile (the object is then not kept).
Projectile* FireProjectile(eng::Engine& engine, std::string_view name, eng::Vec2 muzzle, float rotation,
                           const BulletSide& side, float fixdir, eng::Vec2 target);

/// FireProjectile for a shooter's designer field naming the template: a field that names no
/// template with a Projectile is logged once, naming the shooter, and cleared, so that it fires
/// nothing after; an empty field fires nothing.
Projectile* FireFromField(const eng::GameObject& shooter, std::string& projectile, eng::Vec2 muzzle, float rotation,
                          const BulletSide& side, float fixdir, eng::Vec2 target);

/// The turn in degrees of shot i of a fan of `line` shots `lineAngular` apart: 3 shots 5 apart
/// turn by 5, 0, -5.
int FanTurn(int lineAngular, int line, int i);

/// How many spacings the aim point of parallel shot i of `line` lies from the middle one:
/// 3 shots 1, 0, -1; 2 shots 0, -1.
int ParallelStep(int line, int i);

/// Calls fire(turn, offset) for each of the `line` shots of a volley: a fan of turns
/// `lineAngular` apart with no offset, or, when `lineDif` is not zero, no turn and aim-point
/// offsets of `lineDif` times the parallel step.
template <class Fire>
void SpreadVolley(int line, int lineAngular, eng::Vec2 lineDif, Fire&& fire) {
  constexpr float kParallelSquared = 1e-10f;  // a lineDif shorter than this makes a fan
  const bool parallel = lineDif.lengthSquared() >= kParallelSquared;
  for (int i = 0; i < line; ++i) {
    const float turn = parallel ? 0.0f : static_cast<float>(FanTurn(lineAngular, line, i));
    const eng::Vec2 offset = parallel ? lineDif * static_cast<float>(ParallelStep(line, i)) : eng::Vec2{};
    fire(turn, offset);
  }
}

}  // namespace game
