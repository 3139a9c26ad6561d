/*
 * Steers through a smoothed heading. In water update() eases heading_ toward the intent and
 * fixedUpdate() makes it the velocity; in the air heading_ follows the actual flight, which
 * gravity shapes. The trigger callbacks join the two, taking the heading from the velocity on
 * entry and launching the leap on exit.
 */
#include "game/enemies/Fish.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/enemies/Function.h"

namespace game {
namespace {

constexpr float kStill = 0.00001f;  // slower than this a fish has no heading
constexpr float kLeap = 10;         // speed of the leap out of the water

}  // namespace

eng::Vec2 Fish::Heading() const {
  const eng::Rigidbody* rigidbody = body();
  const eng::Vec2 velocity = rigidbody ? rigidbody->velocity() : eng::Vec2{};
  return velocity.length() < kStill ? eng::Vec2{} : velocity.normalized();
}

void Fish::update() {
  const float seconds = engine().time().deltaTime();
  const eng::GameObject* target = FindTarget();
  // With a target but out of the water, neither branch runs and intent_ keeps its last value.
  if (!target) {
    Drift(1);
  } else if (inWater_) {
    const float distance = CommonClass::Distance(gameObject().position(), target->position());
    if (distance < static_cast<float>(Distance)) {
      intent_ = Function::Chase(gameObject(), *target);
    } else {
      Drift(1);
    }
  }
  PassPlatforms(heading_.y);
  FaceBy(heading_.x, true);
  DecayPush(seconds);
  const eng::Vec2 goal = inWater_ ? intent_ : Heading();
  // The clamp stops a high Speed or a long frame from carrying the heading past its goal.
  heading_ += (goal - heading_) * std::clamp(static_cast<float>(Speed) * seconds, 0.0f, 1.0f);
}

void Fish::fixedUpdate() {
  eng::Rigidbody* rigidbody = body();
  if (!rigidbody) return;
  const eng::Vec2 felt = push_ * (1 - stability);
  rigidbody->setVelocity(inWater_ ? felt + heading_ * static_cast<float>(Speed) : rigidbody->velocity() + felt);
  rigidbody->setGravityScale(inWater_ ? 0.0f : 1.0f);
  KeepInRange(*rigidbody);
}

void Fish::onTriggerEnter(eng::Collider& other) {
  EnemyMotion::onTriggerEnter(other);
  // Starting from the entry velocity lets the fish swim on the way it fell.
  if (other.gameObject().layer() == Layers::Water) heading_ = Heading();
}

void Fish::onTriggerExit(eng::Collider& other) {
  EnemyMotion::onTriggerExit(other);
  if (other.gameObject().layer() != Layers::Water) return;
  // The leap replaces the velocity and follows the intent, not the lagging heading.
  if (eng::Rigidbody* rigidbody = body()) rigidbody->setVelocity(intent_.normalized() * kLeap);
}

void Fish::KnockBack(eng::Vec2 force) { AccumulatePush(force); }

}  // namespace game
