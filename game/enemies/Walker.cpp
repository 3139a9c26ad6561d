/*
 * Drives walking enemies: update decides the intent once per frame, and fixedUpdate turns it into
 * velocity together with push_, which KnockBack feeds. The rules select the differences between
 * kinds, and Hunt fills in the chase. Leaper adds a cooldown that is lowered before Hunt runs, so
 * a leap can happen in the very frame the timer expires.
 */
#include "game/enemies/Walker.h"

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"
#include "game/enemies/Function.h"

namespace game {
namespace {

constexpr float kAirPushDivisor = 5;

}  // namespace

void Walker::update() {
  const float seconds = engine().time().deltaTime();
  CountDown(seconds);
  const eng::GameObject* target = FindTarget();
  if (target) targetDistance_ = CommonClass::Distance(gameObject().position(), target->position());
  // targetDistance_ keeps its old value when there is no target, so the pointer has to be tested
  // too.
  if (target && targetDistance_ < static_cast<float>(distance)) {
    Hunt(*target);
  } else {
    Drift(1);
  }
  PassPlatforms(intent_.y);
  FaceBy(intent_.x, rules_.facesRightAtZero);
  DecayPush(seconds);
}

void Walker::fixedUpdate() {
  eng::Rigidbody* rigidbody = body();
  if (!rigidbody) return;
  const float water = UpdateWaterFactor();
  const eng::Vec2 velocity = rigidbody->velocity();
  if (!rules_.velocityOnGroundOnly || Function::IsZero(velocity.y)) {
    const float felt = 1 - stability;
    // On land, intent 1, speed 3, stability 0.25 and push 4 give a sideways speed of 3 + 3 = 6.
    // Vertically the body's own speed is read back and kept, so a push left in push_.y would be
    // added again on every step.
    rigidbody->setVelocity({(intent_.x * static_cast<float>(speed) + felt * push_.x) * water,
                            water * (felt * push_.y + velocity.y)});
  }
  push_.y = 0;  // a vertical push acts in one physics step only
  KeepInRange(*rigidbody);
}

void Walker::KnockBack(eng::Vec2 force) {
  eng::Rigidbody* rigidbody = body();
  if (rules_.pushedInAirAtOnce && rigidbody && !Function::IsZero(rigidbody->velocity().y)) {
    // At stability 0.5 a tenth of the clamped push is applied.
    rigidbody->addForce(CommonClass::ClampPush(force) * ((1 - stability) / kAirPushDivisor), eng::ForceMode::Impulse);
    return;
  }
  AccumulatePush(force);
}

void Leaper::start() {
  Walker::start();
  // Starting with a full timer keeps a leaper from leaping as soon as it appears.
  Leaped();
}

void Leaper::CountDown(float seconds) {
  if (leapCooldown_ > 0) leapCooldown_ -= seconds;
}

}  // namespace game
