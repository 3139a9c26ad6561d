/*
 * Runs a dropped pickup that raises one player stat when touched. awake() checks the gains and
 * collects the stats that can still grow, start() picks one at random and builds its caption, and
 * update() counts down the delay and shows the balloon while the player is near. Meanwhile
 * fixedUpdate() steers the dust towards the player. Once the delay is over, contact with the
 * player leads to Absorb(), which grants the gain and destroys the dust.
 */
#include "game/ui/DroppedDust.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/combat/Targeting.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/ui/Balloon.h"
#include "game/weapons/UnitStatus.h"

namespace game {
namespace {

constexpr const char* kHp = "HP";
constexpr const char* kSpeed = "SPEED";
constexpr const char* kPower = "POWER";
constexpr const char* kSlot = "SLOT";

/// A designer gain kept within 0..most, with a line naming the field otherwise.
void keepGain(const eng::GameObject& dust, const char* field, int& gain, int fallback, int most) {
  // Both ends are allowed, so a gain of 0 stays as set.
  if (gain >= 0 && gain <= most) return;
  eng::log::warn("DroppedDust on \"", dust.name(), "\": ", field, " ", gain, " is outside 0..", most, "; ", fallback,
                 " used");
  gain = fallback;
}

}  // namespace

void DroppedDust::awake() {
  // The gains are corrected before start(), because the caption built there quotes them.
  keepGain(gameObject(), "addMaxHp", addMaxHp, kMaxHpGain, kMostGain);
  keepGain(gameObject(), "addSpeed", addSpeed, kSpeedGain, kMostGain);
  keepGain(gameObject(), "addJumpPower", addJumpPower, kJumpPowerGain, kMostGain);
  if (!PlayerHealth_Status::MaxHp_isLimit()) open_.emplace_back(kHp);
  if (!PlayerMove_Status::speed_isMax()) open_.emplace_back(kSpeed);
  if (!PlayerMove_Status::jumpPower_isMax()) open_.emplace_back(kPower);
  if (!Unit_Status::Slot_isMax()) open_.emplace_back(kSlot);
  // With every stat at its limit there is nothing to give. start() tests the list again, so it
  // never picks from an empty one.
  if (open_.empty()) engine().destroy(&gameObject());
}

void DroppedDust::start() {
  if (open_.empty()) return;
  const float x = engine().random().range(-1.0f, 1.0f) * kLaunchSpeed;
  if (r) r->setVelocity({x, x});
  player_ = engine().findWithTag(Tags::Player);
  stat_ = open_[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(open_.size())))];
  caption_ = CaptionFor(stat_);
}

std::string DroppedDust::CaptionFor(const std::string& stat) const {
  // The speech patterns must be in this order: HP, SPEED, POWER, SLOT. A missing speech asset or a
  // list that is too short leaves only the number in the caption.
  const std::size_t line = stat == kHp ? 0 : stat == kSpeed ? 1 : stat == kPower ? 2 : 3;
  const std::string text =
      speech && line < speech->pattern.size() ? speech->pattern[line].Get(engine()) : "";
  // A slot pickup adds a bare "1" to its text, while the others add a signed gain: with addSpeed
  // 5, the text "Speed" becomes "Speed +5".
  if (stat == kSlot) return text + "1";
  const int gain = stat == kHp ? addMaxHp : stat == kSpeed ? addSpeed : addJumpPower;
  return text + " +" + std::to_string(gain);
}

void DroppedDust::update() {
  // The layer changes to Item once timeLeft_ is below zero, the same condition onTriggerStay()
  // requires before the dust can be absorbed.
  gameObject().setLayerRecursively(timeLeft_ < 0 ? Layers::Item : Layers::DroppedItem);
  timeLeft_ -= engine().time().deltaTime();
  const bool near =
      player_ && Targeting::Distance(gameObject().position(), player_->position()) < kTalkDistance;
  // The handle doubles as the open flag, so one balloon is made per approach. If the template
  // makes nothing the handle stays empty and the next frame tries again.
  if (near && !balloon_) {
    eng::Vec2 size;
    balloon_ = Balloon::Open(engine(), balloonPrefab, gameObject().position(), &gameObject(), caption_, size);
  } else if (!near && balloon_) {
    engine().destroy(balloon_.get());
    balloon_ = {};
  }
}

void DroppedDust::fixedUpdate() {
  if (!player_ || !r) return;
  const eng::Vec2 towards = Targeting::Direction(gameObject().position(), player_->position());
  const float k = std::clamp(engine().time().fixedDeltaTime(), 0.0f, 1.0f);
  const eng::Vec2 v = r->velocity();
  // Moves the velocity a fraction k of the way to the wanted one, which bends the path gradually.
  // At a step of 0.02 s, a component of 5 with a target of 1 becomes 5 + (1 - 5) × 0.02 = 4.92.
  // Holding k at 1 or less prevents overshooting the target.
  r->setVelocity(v + (towards - v) * k);
}

void DroppedDust::onTriggerStay(eng::Collider& other) {
  // Stay events repeat while the colliders overlap, so absorbed_ keeps a further event from
  // granting the gain twice.
  if (absorbed_ || timeLeft_ >= 0 || other.gameObject().tag() != Tags::Player) return;
  Absorb();
}

void DroppedDust::Absorb() {
  absorbed_ = true;
  if (stat_ == kHp) PlayerHealth_Status::AddMax(addMaxHp);
  if (stat_ == kSpeed) PlayerMove_Status::AddSpeed(addSpeed);
  if (stat_ == kPower) PlayerMove_Status::AddJumpPower(addJumpPower);
  if (stat_ == kSlot) Unit_Status::AddSlot();
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(gettingsound);
  // Made without a parent, so the effect is not tied to the dust destroyed on the next line.
  if (!getParticle.empty() && player_) engine().instantiate(getParticle, player_->position());
  engine().destroy(&gameObject());
}

}  // namespace game
