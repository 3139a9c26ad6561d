/*
 * Steers a flying enemy in two stages. The frame update measures what lies below, picks between
 * hunting and drifting, and leaves the result in intent_; the physics step turns intent_ and the
 * remaining push_ into the body's velocity. Height corrections apply only while drifting, whereas
 * the water rule follows both branches and so also overrides a hunt.
 */
#include "game/enemies/Flier.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/enemies/Function.h"

namespace game {
namespace {

constexpr float kHighProbe = 1.5f;    // × FlyingHeight: above this it sinks
constexpr float kWaterProbe = 1;      // this close above water it stops heading down
constexpr float kHeightDrift = 0.2f;  // the vertical intent of sinking and climbing

}  // namespace

Flier::Probes Flier::Probe() const {
  Probes probes;
  const eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  // Without a physics world every probe reads false, so a drifting flier takes it as nothing below
  // and sinks.
  if (!physics) return probes;
  const eng::Vec2 at = gameObject().position();
  const std::uint32_t groundOrWater = eng::layerBit(Layers::Ground) | eng::layerBit(Layers::Water);
  const float height = static_cast<float>(FlyingHeight);
  probes.low = physics->raycast(at, {0, -1}, height, groundOrWater).has_value();
  probes.high = physics->raycast(at, {0, -1}, kHighProbe * height, groundOrWater).has_value();
  probes.water = physics->raycast(at, {0, -1}, kWaterProbe, eng::layerBit(Layers::Water)).has_value();
  return probes;
}

void Flier::update() {
  const float seconds = engine().time().deltaTime();
  const Probes probes = Probe();
  const eng::GameObject* target = FindTarget();
  targetDistance_ = target ? CommonClass::Distance(gameObject().position(), target->position()) : 0;
  // The 0 stored without a target can pass the radius test, so the pointer is checked first.
  if (target && targetDistance_ < static_cast<float>(FightDistance)) {
    Hunt(*target, seconds);
  } else {
    Drift(1);
    // With FlyingHeight 4, ground 7 below is beyond the 6-unit probe and gives -0.2, ground 3
    // below gives 0.2, and ground 5 below leaves the drift's own vertical part.
    if (!probes.high) {
      intent_.y = -kHeightDrift;
    } else if (probes.low) {
      intent_.y = kHeightDrift;
    }
  }
  if (probes.water) intent_.y = std::max(intent_.y, 0.0f);
  PassPlatforms(intent_.y);
  FaceBy(intent_.x, true);
  DecayPush(seconds);
}

void Flier::Hunt(const eng::GameObject& target, float /*seconds*/) { intent_ = Function::Chase(gameObject(), target); }

void Flier::fixedUpdate() {
  eng::Rigidbody* rigidbody = body();
  if (!rigidbody) return;
  const float water = UpdateWaterFactor();
  rigidbody->setVelocity((push_ * (1 - stability) + intent_ * static_cast<float>(MoveSpeed)) * water);
  KeepInRange(*rigidbody);
}

void Flier::KnockBack(eng::Vec2 force) { AccumulatePush(force); }

}  // namespace game
