#include "game/bot/Goals.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/flow/SignFunction.h"
#include "game/items/Coin.h"
#include "game/items/JewelPickup.h"
#include "game/items/Medicine.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/Unit.h"

namespace game::bot {
namespace {

constexpr float kSignReach = 0.2f;  // walk right into the sign
constexpr float kFoeReach = 0.5f;   // how near the standing point counts
constexpr float kPickupReach = 0.2f;

float distanceSquared(eng::Vec2 a, eng::Vec2 b) {
  eng::Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

bool usable(const eng::Component& component, const Needs& needs) {
  if (dynamic_cast<const DroppedItem*>(&component)) return needs.weapon;
  if (dynamic_cast<const Medicine*>(&component)) return needs.medicine;
  return dynamic_cast<const Coin*>(&component) || dynamic_cast<const GetJewely*>(&component);
}

/// Keeps the nearest of the candidates.
struct Nearest {
  eng::Vec2 from;
  float best = std::numeric_limits<float>::max();
  eng::GameObject* object = nullptr;
  void offer(eng::GameObject& candidate) {
    float d = distanceSquared(candidate.position(), from);
    if (d < best) {
      best = d;
      object = &candidate;
    }
  }
};

}  // namespace

void Goals::survey(eng::Engine& engine) {
  signs_.clear();
  for (SignFunction* sign : engine.findObjectsOfType<SignFunction>()) signs_.emplace_back(sign);
}

Goal Goals::choose(eng::Engine& engine, eng::Vec2 knight, const Needs& needs, double now) {
  Goal way = Way(knight);
  if (way.kind == GoalKind::Foe) way.target.at = StandOff(knight, way, now);
  Goal detour = Detour(engine, knight, way, needs, now);
  return detour.kind == GoalKind::None ? way : detour;
}

eng::Vec2 Goals::StandOff(eng::Vec2 knight, const Goal& fight, double now) {
  const eng::Vec2 foe = fight.target.at;
  if (fought_.get() != fight.object.get()) {
    fought_ = fight.object;
    side_ = knight.x <= foe.x ? -1.0f : 1.0f;
    crowdedSince_ = now;
  }
  // Pressed against the foe (by a wall, or by the foe itself) for long: go round to its other side.
  if (std::abs(knight.x - foe.x) > kCrowded) crowdedSince_ = now;
  else if (now - crowdedSince_ > kCrowdedSeconds) {
    side_ = -side_;
    crowdedSince_ = now;
  }
  return {foe.x + side_ * Unit::kRadius, foe.y};
}

void Goals::forget() {
  signs_.clear();
  ignored_.clear();
  chases_.clear();
  fought_ = {};
  searchedFor_ = {};
}

Goal Goals::Way(eng::Vec2 knight) {
  Nearest open{knight}, foe{knight}, asleep{knight};
  for (const eng::Ref<SignFunction>& sign : signs_) {
    if (!sign || sign->used()) continue;
    bool waiting = false;
    Nearest sleeping{knight};
    if (sign->ShowIfDefeat) {
      for (const eng::ObjectRef& target : sign->Target) {
        if (!target) continue;
        if (!target->activeInHierarchy()) {
          sleeping.offer(*target);
          continue;
        }
        foe.offer(*target);
        waiting = true;
      }
    }
    if (waiting) continue;
    // Targets switched off out of view are still there: head for the sign, most wake near it.
    // One left far behind sleeps on: once the shut sign is reached (standing under one up on a
    // ledge counts: it is seen shut), go back for it, as a person would search the stage, until
    // none sleeps.
    eng::GameObject& at = sign->gameObject();
    if (sleeping.object && std::abs(at.position().x - knight.x) < kSignNear) searchedFor_ = eng::ObjectRef(&at);
    if (sleeping.object && searchedFor_.get() == &at) asleep.offer(*sleeping.object);
    else open.offer(at);
  }
  if (open.object) return {GoalKind::Sign, {open.object->position(), kSignReach}, open.object};
  if (foe.object) return {GoalKind::Foe, {foe.object->position(), kFoeReach}, foe.object};
  if (asleep.object) return {GoalKind::Foe, {asleep.object->position(), kFoeReach}, asleep.object};
  return {};
}

Goal Goals::Detour(eng::Engine& engine, eng::Vec2 knight, const Goal& way, const Needs& needs, double now) {
  const float towards = way.kind == GoalKind::None ? 1.0f : (way.target.at.x >= knight.x ? 1.0f : -1.0f);
  Nearest pickup{knight};
  engine.forEachObject([&](eng::GameObject& object) {
    if (object.destroyed() || !object.activeInHierarchy() || Ignored(object)) return;
    const eng::Vec2 offset = object.position() - knight;
    const float along = offset.x * towards;
    if (along > kDetourAhead || along < -kDetourBehind || offset.y > kDetourUp || offset.y < -kDetourDown) return;
    for (const auto& component : object.components()) {
      if (component->enabled() && !component->destroyed() && usable(*component, needs)) {
        pickup.offer(object);
        return;
      }
    }
  });
  if (!pickup.object) return {};
  // A gap between detours (the way led elsewhere) is not time spent on this one.
  constexpr double kLongestStep = 0.25;
  const double spent = std::clamp(now - lastChase_, 0.0, kLongestStep);
  lastChase_ = now;
  auto chase = std::find_if(chases_.begin(), chases_.end(), [&](const auto& c) { return c.first.get() == pickup.object; });
  if (chase == chases_.end()) chase = chases_.insert(chases_.end(), {eng::ObjectRef(pickup.object), 0.0});
  chase->second += spent;
  if (chase->second > kChaseSeconds) {
    ignored_.push_back(chase->first);
    return {};
  }
  return {GoalKind::Pickup, {pickup.object->position(), kPickupReach}, chase->first};
}

bool Goals::Ignored(const eng::GameObject& object) const {
  return std::any_of(ignored_.begin(), ignored_.end(), [&](const eng::ObjectRef& ref) { return ref.get() == &object; });
}

}  // namespace game::bot
