/*
 * Supplies the parts from which an enemy kind assembles its movement. start() looks up the body,
 * collider, picture and target tag that the helpers use, so it has to run before them. Some
 * helpers shape the intent and the push over frame time, others apply the water factor and the
 * stage bounds to the body, and the trigger callbacks keep the in-water flag up to date.
 */
#include "game/enemies/EnemyMotion.h"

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
constexpr float kPlatformProbe = 5;    // how far below the body a platform is looked for
constexpr float kHeadingDown = -0.5f;  // an intent below this drops through platforms

}  // namespace

void EnemyMotion::awake() { stability = std::clamp(stability, 0.0f, 1.0f); }

void EnemyMotion::start() {
  targetTag_ = gameObject().layer() == Layers::Ally ? Tags::Enemy : Tags::Player;
  body_ = gameObject().getComponent<eng::Rigidbody>();
  collider_ = gameObject().getComponent<eng::Collider>();
  picture_.Find(gameObject());
}

const eng::GameObject* EnemyMotion::FindTarget() const {
  return CommonClass::Search_Target(&gameObject(), targetTag_);
}

// Function::Free() works from the current intent and the time left, so both results must be stored
// for the next call to carry on from them.
void EnemyMotion::Drift(int divide) {
  const Function::Drift drift = Function::Free(engine(), intent_, driftTime_, divide);
  intent_ = drift.intent;
  driftTime_ = drift.timeLeft;
}

// Collisions are switched off for this collider and one platform at a time. A platform is made
// solid again only when the downward ray meets it while the heading is no longer below -0.5; until
// then it stays in passedPlatforms_.
void EnemyMotion::PassPlatforms(float headingY) {
  const bool down = headingY < kHeadingDown;
  // Platforms that no longer exist are dropped first, so the empty test below counts only live
  // ones.
  std::erase_if(passedPlatforms_, [](const eng::Ref<eng::Collider>& platform) { return !platform; });
  // Not heading down, the ray could only switch back on what this enemy switched off.
  if (!down && passedPlatforms_.empty()) return;
  eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  if (!collider_ || !physics) return;
  const auto hit =
      physics->raycast(gameObject().position(), {0, -1}, kPlatformProbe, eng::layerBit(Layers::OneWay));
  if (!hit || !hit->collider) return;
  physics->ignoreCollision(*collider_, *hit->collider, down);
  const auto known = std::find_if(passedPlatforms_.begin(), passedPlatforms_.end(),
                                  [&](const eng::Ref<eng::Collider>& platform) { return platform.get() == hit->collider; });
  // A heading held downward can meet the same platform on many frames, so it is listed only once.
  if (down && known == passedPlatforms_.end()) passedPlatforms_.emplace_back(hit->collider);
  if (!down && known != passedPlatforms_.end()) passedPlatforms_.erase(known);
}

void EnemyMotion::FaceBy(float x, bool rightAtZero) {
  Show(x > 0 || (rightAtZero && x == 0) ? "Move_R" : "Move_L");
}

void EnemyMotion::AccumulatePush(eng::Vec2 force) { push_ = CommonClass::ClampPush(push_ + force); }

// At 0.02 s a push of 10 loses 1.6 and becomes 8.4. Without the clamp, a frame longer than 0.125 s
// would overshoot zero and reverse the push.
void EnemyMotion::DecayPush(float seconds) { push_ -= push_ * std::clamp(kPushDecay * seconds, 0.0f, 1.0f); }

float EnemyMotion::UpdateWaterFactor() {
  waterFactor_ = inWater_ ? kWaterFactor : 1.0f;
  return waterFactor_;
}

void EnemyMotion::KeepInRange(eng::Rigidbody& rigidbody) {
  const RunFlow* flow = RunFlow::Instance(engine());
  if (!flow) return;
  const eng::Vec2 at = rigidbody.position();
  const eng::Vec2 kept = RunFlow::KeepInside(at, flow->GetMin(), flow->GetMax());
  if (kept != at) rigidbody.setPosition(kept);
}

void EnemyMotion::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().layer() == Layers::Water) inWater_ = true;
}

void EnemyMotion::onTriggerExit(eng::Collider& other) {
  if (other.gameObject().layer() == Layers::Water) inWater_ = false;
}

}  // namespace game
