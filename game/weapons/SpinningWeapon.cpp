/*
 * Runs the strike cycle of a weapon that hits in a circle around itself. update counts down, tests
 * for a target in reach and calls the kind's Strike; the kind can use Spin for the turn and
 * HitAround for the damage. attacking_ links the two sides: while it is set, update leaves the
 * rotation alone and holds the timer.
 */
#include "game/weapons/SpinningWeapon.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CommonClass.h"
#include "game/weapons/MeleeHits.h"
#include "game/weapons/Turning.h"

namespace game {
namespace {

constexpr float kRestAngle = 90;  // pointing up

}  // namespace

void SpinningWeapon::start() {
  strikeTimer_ = rate;  // no strike in the first interval
  const int layer = gameObject().layer();
  targetTag_ = CommonClass::GetTargetTag(layer);
  targetLayer_ = CommonClass::GetTargetLayer(layer);
}

void SpinningWeapon::update() {
  const float seconds = engine().time().deltaTime();
  strikeTimer_ -= seconds;
  const eng::GameObject* target = CommonClass::Search_Target(&gameObject(), targetTag_);
  // The timer stays below zero until a strike starts, so a waiting weapon strikes on the first
  // frame that meets all three conditions. The ray comes last, so it is cast only when the cheaper
  // timer check and Ready have passed.
  if (strikeTimer_ < 0 && Ready() && RayMeets(target)) {
    Strike();
    strikeTimer_ = rate;
  }
  if (attacking_) {
    strikeTimer_ = rate;
  } else {
    EaseToward(gameObject(), kRestAngle, seconds);
  }
}

bool SpinningWeapon::RayMeets(const eng::GameObject* target) const {
  const eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  if (!target || !physics || distance <= 0) return false;  // no reach: nothing to meet
  const eng::Vec2 from = gameObject().position();
  const eng::Vec2 toward = CommonClass::Direction(from, target->position());
  return physics->raycast(from, toward, static_cast<float>(distance), eng::layerBit(targetLayer_)).has_value();
}

eng::Sequence SpinningWeapon::Spin(float from, float turnsPerSecond) {
  float progress = 0;
  // The rotation is set before the first wait, so the spin shows from its starting angle. At 2
  // turns per second and 0.125 s frames it shows 0, 90, 180 and 270 degrees past `from`, then
  // ends. turnsPerSecond must be above zero, or progress never reaches 1.
  do {
    gameObject().setRotation(from + progress * 360 * static_cast<float>(spinDirection_));
    co_await eng::nextFrame();
    progress += turnsPerSecond * engine().time().deltaTime();
  } while (progress < 1);
}

void SpinningWeapon::HitAround() const {
  // The namespace is needed because the member of the same name hides the free function.
  game::HitAround(*this, damage, static_cast<float>(force), static_cast<float>(distance), targetLayer_);
}

}  // namespace game
