/*
 * Splits flight in two: update() probes for walls and ground, measures the target and sets the
 * intent, and fixedUpdate() turns that intent into the body's velocity. Both sides, and
 * KnockBack(), choose their mode through Charging(), which compares FightDistance with the
 * distance the last update() stored.
 */
#include "game/enemies/BotFly.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/enemies/Function.h"

namespace game {
namespace {

constexpr float kForwardProbe = 1;
constexpr float kSink = -0.2f;
constexpr int kQuickDrift = 4;  // the drift is redrawn four times as often as a walker's

// For a unit normal: (3, -2) meeting a floor with normal (0, 1) has a dot product of -2 and
// becomes (3, 2).
eng::Vec2 Mirror(eng::Vec2 v, eng::Vec2 normal) { return v - normal * (2 * eng::Vec2::dot(v, normal)); }

}  // namespace

void BotFly::update() {
  const float seconds = engine().time().deltaTime();
  const eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  eng::Rigidbody* rigidbody = body();
  const eng::Vec2 velocity = rigidbody ? rigidbody->velocity() : eng::Vec2{};
  const eng::Vec2 at = gameObject().position();
  const std::uint32_t groundOrWater = eng::layerBit(Layers::Ground) | eng::layerBit(Layers::Water);
  forwardHit_.reset();
  if (physics && velocity.lengthSquared() > 0) forwardHit_ = physics->raycast(at, velocity, kForwardProbe, groundOrWater);
  // This runs before targetDistance_ is refreshed, so Reflection() picks intent or velocity by the
  // previous frame's distance.
  if (forwardHit_ && !ignoreObject) Reflection();
  const bool ground =
      physics && physics->raycast(at, {0, -1}, static_cast<float>(FlyingHeight), groundOrWater).has_value();

  const eng::GameObject* target = FindTarget();
  // The 0 stored without a target makes Charging() true for any positive FightDistance, which is
  // why the chase below also tests target.
  targetDistance_ = target ? CommonClass::Distance(at, target->position()) : 0;
  if (target && Charging()) {
    intent_ = Function::Chase(gameObject(), *target);
    // With the drift time at zero, the first frame after the chase redraws the drift instead of
    // holding the chase direction.
    RestartDrift();
  } else {
    Drift(kQuickDrift);
  }
  if (!ignoreObject && !ground) intent_.y = kSink;
  const eng::Vec2 moving = rigidbody ? rigidbody->velocity() : eng::Vec2{};
  if (forwardRot) {
    Show("Move_R");
  } else {
    FaceBy(moving.x, true);
  }
  Turn(moving);
  DecayPush(seconds);
}

void BotFly::Turn(eng::Vec2 velocity) {
  // The shortest turn that lays the right-hand axis along the velocity; none when standing still.
  const bool along = forwardRot && velocity.lengthSquared() > 0;
  gameObject().setRotation(along ? std::atan2(velocity.y, velocity.x) * 180 / std::numbers::pi_v<float> : 0);
}

void BotFly::Reflection() {
  if (!forwardHit_) return;
  const eng::Vec2 normal = forwardHit_->normal;
  if (!Charging()) {
    intent_ = Mirror(intent_, normal);
  } else if (eng::Rigidbody* rigidbody = body()) {
    rigidbody->setVelocity(Mirror(rigidbody->velocity(), normal));
  }
}

void BotFly::fixedUpdate() {
  eng::Rigidbody* rigidbody = body();
  if (!rigidbody) return;
  const float water = UpdateWaterFactor();
  const float top = water * static_cast<float>(MoveSpeed);
  eng::Vec2 velocity;
  if (Charging()) {
    // The continuous force intent × MoveSpeed over this step, taken into the velocity here so
    // the speed limit below holds after the step.
    const float seconds = engine().time().fixedDeltaTime();
    velocity = rigidbody->velocity() + intent_ * (top * seconds / std::max(rigidbody->mass(), 1e-6f));
  } else {
    // The velocity is rebuilt from scratch each step here, so a push lasts only through push_; its
    // vertical part is felt for one step, while the sideways part fades in DecayPush().
    velocity = (push_ * (1 - stability) + intent_ * static_cast<float>(MoveSpeed)) * water;
    push_.y = 0;
  }
  if (velocity.length() > top) velocity = velocity.normalized() * top;
  rigidbody->setVelocity(velocity);
  KeepInRange(*rigidbody);
}

// An impulse survives only while charging, where fixedUpdate() builds on the body's current
// velocity; otherwise it would be overwritten, so the push is accumulated instead.
void BotFly::KnockBack(eng::Vec2 force) {
  eng::Rigidbody* rigidbody = body();
  if (Charging()) {
    if (rigidbody) rigidbody->addForce(force * (1 - stability), eng::ForceMode::Impulse);
    return;
  }
  AccumulatePush(force);
}

}  // namespace game
