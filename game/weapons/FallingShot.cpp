/*
 * Moves a shot in two phases that share the falling_ flag. start works out the drop point and
 * begins Glide, which places the object frame by frame; when it ends it sets the flag, and from
 * then on fixedUpdate drives the body by velocity. Without a launched body neither phase begins.
 */
#include "game/weapons/FallingShot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace game {

void FallingShot::start() {
  const Projectile* projectile = body.get();
  if (!projectile || !LaunchedBody()) return;
  const eng::Vec2 from = gameObject().position();
  const eng::Vec2 base = mode == Mode::SelfPosition ? from : projectile->target;
  // From a start at (0, 0), an aim point (3, 0) with fix (0, 5) gives (3, 5); a launch turn of 90
  // degrees makes it (-5, 3).
  eng::Vec2 offset = (base + fix).rotated(LaunchTurn()) - from;
  const auto reach = static_cast<float>(distance);
  if (offset.length() > reach) offset = offset.normalized() * reach;
  targetPosition = from + offset;
  startSequence(Glide());
}

eng::Sequence FallingShot::Glide() {
  const eng::Vec2 from = gameObject().position();
  float phase = 0;  // degrees
  // Testing time first also protects the division below.
  while (time > 0 && phase < 90) {
    const float share = std::clamp(std::sin(phase * eng::kDegToRad), 0.0f, 1.0f);
    gameObject().setPosition(eng::Vec2::lerp(from, targetPosition, share));
    gameObject().transform().z = 0;
    co_await eng::nextFrame();
    // With time 1, half a second brings the phase to 45 degrees, and sin 45° puts the shot about
    // 71% of the way.
    phase += engine().time().deltaTime() / time * 90;
  }
  falling_ = true;
}

void FallingShot::fixedUpdate() {
  eng::Rigidbody* rigidbody = LaunchedBody();
  if (!falling_ || !rigidbody) return;
  const float step = engine().time().fixedDeltaTime();
  fallVelocity_.y = std::max(fallVelocity_.y - step * speed, -speed);
  // No sway without a sway time: a division by it would give no number.
  const auto clock = static_cast<float>(engine().time().time());
  fallVelocity_.x = swingtime > 0 ? swing * std::sin(180 * clock / swingtime * eng::kDegToRad) : 0;
  rigidbody->setVelocity(fallVelocity_);
}

}  // namespace game

bool eng::FieldCodec<game::FallingShot::Mode>::read(const Value& v, game::FallingShot::Mode& out, BindContext&) {
  using Mode = game::FallingShot::Mode;
  if (v.isString()) {
    if (v.asString() == "EnemyPosition" || v.asString() == "SelfPosition") {
      out = v.asString() == "SelfPosition" ? Mode::SelfPosition : Mode::EnemyPosition;
      return true;
    }
    return false;
  }
  const std::optional<int> n = numberAs<int>(v);
  // The range is checked before the cast, so no value outside the two modes gets through.
  if (!n || *n < 0 || *n > 1) return false;
  out = static_cast<Mode>(*n);
  return true;
}
