#include "game/enemies/Walker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CommonClass.h"
#include "game/core/RunFlow.h"
#include "game/core/Vocabulary.h"
#include "game/enemies/Function.h"

namespace game {
namespace {

constexpr float kWaterFactor = 0.7f;
constexpr float kPushDecay = 8;
constexpr float kPlatformProbe = 5;      // how far below the body a platform is looked for
constexpr float kHeadingDown = -0.5f;    // an intent below this drops through platforms
constexpr float kAirPushDivisor = 5;

}  // namespace

void Walker::awake() { stability = std::clamp(stability, 0.0f, 1.0f); }

void Walker::start() {
  targetTag_ = gameObject().layer() == Layers::Ally ? Tags::Enemy : Tags::Player;
  body_ = gameObject().getComponent<eng::Rigidbody>();
  collider_ = gameObject().getComponent<eng::Collider>();
  // The picture is the last direct child named "Sprite".
  for (eng::GameObject* child : gameObject().children()) {
    if (child->name() != "Sprite") continue;
    animation_ = child->getComponent<StateAnimation>();
    sprite_ = dynamic_cast<eng::Component*>(animation_);
  }
}

void Walker::update() {
  const float seconds = engine().time().deltaTime();
  CountDown(seconds);
  const eng::GameObject* target = CommonClass::Search_Target(&gameObject(), targetTag_);
  if (target) targetDistance_ = CommonClass::Distance(gameObject().position(), target->position());
  if (target && targetDistance_ < static_cast<float>(distance)) {
    Hunt(*target);
  } else {
    Drift();
  }
  PassPlatforms();
  Face();
  push_ -= push_ * std::clamp(kPushDecay * seconds, 0.0f, 1.0f);
}

void Walker::Drift() {
  const Function::Drift drift = Function::Free(engine(), intent_, driftTime_, 1);
  intent_ = drift.intent;
  driftTime_ = drift.timeLeft;
}

void Walker::PassPlatforms() {
  const bool down = intent_.y < kHeadingDown;
  std::erase_if(passedPlatforms_, [](const eng::Ref<eng::Collider>& platform) { return !platform; });
  // Not heading down, the ray could only switch back on what this walker switched off.
  if (!down && passedPlatforms_.empty()) return;
  eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  if (!collider_ || !physics) return;
  const auto hit =
      physics->raycast(gameObject().position(), {0, -1}, kPlatformProbe, eng::layerBit(Layers::OneWay));
  if (!hit || !hit->collider) return;
  physics->ignoreCollision(*collider_, *hit->collider, down);
  const auto known = std::find_if(passedPlatforms_.begin(), passedPlatforms_.end(),
                                  [&](const eng::Ref<eng::Collider>& platform) { return platform.get() == hit->collider; });
  if (down && known == passedPlatforms_.end()) passedPlatforms_.emplace_back(hit->collider);
  if (!down && known != passedPlatforms_.end()) passedPlatforms_.erase(known);
}

void Walker::Face() {
  if (!sprite_) return;
  const bool right = intent_.x > 0 || (rules_.facesRightAtZero && intent_.x == 0);
  animation_->SetState(right ? "Move_R" : "Move_L");
}

void Walker::fixedUpdate() {
  eng::Rigidbody* rigidbody = body_.get();
  if (!rigidbody) return;
  waterFactor_ = inWater_ ? kWaterFactor : 1.0f;
  const eng::Vec2 velocity = rigidbody->velocity();
  if (!rules_.velocityOnGroundOnly || Function::IsZero(velocity.y)) {
    const float felt = 1 - stability;
    rigidbody->setVelocity({(intent_.x * static_cast<float>(speed) + felt * push_.x) * waterFactor_,
                            waterFactor_ * (felt * push_.y + velocity.y)});
  }
  push_.y = 0;  // a vertical push acts in one physics step only
  KeepInRange(*rigidbody);
}

void Walker::KeepInRange(eng::Rigidbody& rigidbody) {
  const RunFlow* flow = RunFlow::Instance(engine());
  if (!flow) return;
  const eng::Vec2 at = rigidbody.position();
  const eng::Vec2 kept = RunFlow::KeepInside(at, flow->GetMin(), flow->GetMax());
  if (kept != at) rigidbody.setPosition(kept);
}

void Walker::KnockBack(eng::Vec2 force) {
  eng::Rigidbody* rigidbody = body_.get();
  if (rules_.pushedInAirAtOnce && rigidbody && !Function::IsZero(rigidbody->velocity().y)) {
    rigidbody->addForce(CommonClass::ClampPush(force) * ((1 - stability) / kAirPushDivisor), eng::ForceMode::Impulse);
    return;
  }
  push_ = CommonClass::ClampPush(push_ + force);
}

void Walker::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().layer() == Layers::Water) inWater_ = true;
}

void Walker::onTriggerExit(eng::Collider& other) {
  if (other.gameObject().layer() == Layers::Water) inWater_ = false;
}

void Leaper::start() {
  Walker::start();
  Leaped();
}

void Leaper::CountDown(float seconds) {
  if (leapCooldown_ > 0) leapCooldown_ -= seconds;
}

}  // namespace game
