/*
 * Applies the worn wing's lift in the physics step and picks the wing animation to match. start()
 * wears the default wing and finds the body to push on the parent; SetWing() copies the wing's
 * numbers, and fixedUpdate() spends the flight time. The static state, isRight and Landed are
 * inputs here: they are read each step and not changed by these methods.
 */
#include "game/player/WingUnit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/WingManager.h"

namespace game {
namespace {

// Flight time counts down in 0.02 s steps as a float; what is left after the last whole step is
// rounding, not flight.
constexpr float kFlightTimeRounding = 1e-4f;

}  // namespace

void WingUnit::start() {
  const AssetRef<Wing> worn = WingManager::GetWing(kDefaultWing);
  if (!worn)
    eng::log::error("WingUnit on \"", gameObject().name(), "\": no wing named \"", kDefaultWing,
                    "\" is available; the wings give no lift");
  SetWing(worn);
  if (eng::GameObject* parent = gameObject().parent()) body_ = parent->getComponent<eng::Rigidbody>();
}

// The remaining flight time is left alone, so a newly worn wing's glindTime counts from the next
// step with Landed set.
void WingUnit::SetWing(const AssetRef<Wing>& worn) {
  wing = worn;
  power = wing ? wing->power : 0;
  glindTime = wing ? wing->glindTime : 0;
  if (wing && aniSp && wing->animationSet) {
    aniSp->animationSet = wing->animationSet;
    aniSp->UpdateSet();
  }
}

void WingUnit::fixedUpdate() {
  if (!body_ || !wing) return;
  // Refilled before the flight test, so time does not run down while Landed stays true.
  if (Landed) flightTimeLeft_ = glindTime;
  // With glindTime 3 and steps of 0.02 s the push lasts 150 steps; without the tolerance a tiny
  // positive remainder could add one more. With power 3 the upward force is 3 × 5 = 15.
  if (state == "Fly" && flightTimeLeft_ > kFlightTimeRounding) {
    if (aniSp) aniSp->SetState(isRight ? "Fly_R" : "Fly_L");
    body_->addForce({0, power * kForcePerPower});
    flightTimeLeft_ -= engine().time().fixedDeltaTime();
    return;
  }
  if (aniSp) aniSp->SetState(isRight ? "Rest_R" : "Rest_L");
}

}  // namespace game
