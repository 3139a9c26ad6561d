/*
 * Decides whom to poison and leaves the effect itself to Poison::Apply. The base class settles its
 * values in awake and its target tag in start; a trigger contact or an area query then offers
 * objects to PoisonIfTarget, which passes on those carrying the tag.
 */
#include "game/combat/SetPoison.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/Poison.h"
#include "game/combat/Sides.h"

namespace game {
namespace {

constexpr float kShortestRate = 0.02f;  // one physics step: a faster poison would tick every frame

}  // namespace

void Poisoner::awake() {
  damage.element = Element::Type::Poison;
  // Written as a negation so that a NaN rate is replaced too.
  if (!(rate >= kShortestRate)) {
    eng::log::warn(gameObject().name(), ": the poison's \"rate\" ", rate, " is below ", kShortestRate, "; using ",
                   kShortestRate);
    rate = kShortestRate;
  }
}

void Poisoner::start() { targetTag = std::string(Sides::GetTargetTag(gameObject().layer())); }

void Poisoner::PoisonIfTarget(eng::GameObject& object) const {
  if (targetTag.empty() || !object.compareTag(targetTag)) return;
  Poison::Apply(object, damage, rate, lifetime, color);
}

void SetPoison::onTriggerEnter(eng::Collider& other) { PoisonIfTarget(other.gameObject()); }

void SetPoison_Additional::start() {
  // The base start sets targetTag; without it PoisonIfTarget would turn every hit away.
  Poisoner::start();
  targetlayer = Sides::GetTargetLayer(gameObject().layer());
}

void SetPoison_Additional::Additional() {
  auto* physics = engine().get<eng::PhysicsWorld>();
  if (physics == nullptr || distance <= 0) return;
  const eng::Vec2 centre = gameObject().position() + origin;
  // The query takes a bit mask, not a layer number: layer 7 becomes 1 << 7 = 128.
  for (eng::Collider* hit : physics->overlapCircleAll(centre, static_cast<float>(distance), 1u << targetlayer))
    PoisonIfTarget(hit->gameObject());
}

}  // namespace game
