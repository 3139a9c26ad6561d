/*
 * Turns or mirrors a shot's picture through small independent components, one by a single physics
 * impulse at start and the others by setting the transform every frame.
 */
#include "game/weapons/ShotRotation.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace game {
namespace {

constexpr float kUpright = 90;
constexpr float kMoved = 1e-10f;  // squared distance below which the shot has not moved

}  // namespace

void SpinRot::awake() { body_ = gameObject().getComponent<eng::Rigidbody>(); }

void SpinRot::start() {
  if (eng::Rigidbody* body = body_.get()) body->addTorque(static_cast<float>(Torque), eng::ForceMode::Impulse);
}

void ForwardRot::start() { lastPosition_ = gameObject().position(); }

void ForwardRot::update() {
  const eng::Vec2 position = gameObject().position();
  // A shot that has not moved has no direction, so it keeps its last rotation.
  if ((position - lastPosition_).lengthSquared() >= kMoved) gameObject().setRotation((position - lastPosition_).angle());
  lastPosition_ = position;
}

void NoRot::update() { gameObject().setRotation(kUpright); }

void invertByRotation::update() {
  // fmod keeps the sign, so negative angles are shifted into the 0 to 360 range: -170 becomes 190
  // and is mirrored.
  float angle = std::fmod(gameObject().rotation(), 360.0f);
  if (angle < 0) angle += 360;
  gameObject().setLocalScale({1, angle > 90 && angle < 270 ? -1.0f : 1.0f});
}

}  // namespace game
