/*
 * Turns an intent into touch events by comparing it with what each finger did last, so an
 * unchanged wish sends nothing. The stick touches down in one frame and drags from the next, and
 * it returns to its rest only by lifting first.
 */
#include "game/bot/Fingers.h"

#include <cmath>

namespace game::bot {
namespace {

constexpr float kBoundsOfStick = 3;  // drags before the finger goes back to its rest

eng::Vec2 wantedPower(const Intent& intent) { return {static_cast<float>(intent.run), intent.drop ? -1.0f : 0.0f}; }

}  // namespace

void Fingers::apply(eng::Input& input, const Intent& intent, const Rests& rests) {
  Stick(input, intent, rests);
  Jump(input, intent.jump, rests);
}

void Fingers::Stick(eng::Input& input, const Intent& intent, const Rests& rests) {
  const eng::Vec2 want = wantedPower(intent);
  if (stick_.fresh) {
    stick_.fresh = false;
    // The wish may have gone since the touch; the finger then stays down undragged, which already
    // means zero power.
    if (want == eng::Vec2{}) return;
  }
  if (!stick_.down) {
    if (want == eng::Vec2{}) return;
    stick_ = {.down = true, .fresh = true, .anchor = rests.stick, .finger = rests.stick, .power = {}};
    input.injectTouch(kStick, eng::TouchPhase::Began, rests.stick);
    return;
  }
  if (want == stick_.power) return;
  // With the rest at x 200 and a drag of 80, running right goes to 280 and takes the anchor there,
  // so turning left goes back to 200. Switching between running and running with a drop adds 80
  // each time: 280, 360, 440; 520 is more than 240 from the rest, so the finger lifts.
  const eng::Vec2 to = stick_.anchor + eng::Vec2{want.x * rests.drag, want.y * rests.drag};
  // Letting go stops the knight; a finger that has wandered far starts again from its rest.
  if (want == eng::Vec2{} || to == stick_.finger || std::abs(to.x - rests.stick.x) > kBoundsOfStick * rests.drag) {
    input.injectTouch(kStick, eng::TouchPhase::Ended, stick_.finger);
    stick_ = {};
    return;
  }
  input.injectTouch(kStick, eng::TouchPhase::Moved, to);
  // A saturated stick drags its middle along sideways by the finger's travel.
  if (want.x != 0) stick_.anchor.x += to.x - stick_.finger.x;
  stick_.finger = to;
  stick_.power = want;
}

void Fingers::Jump(eng::Input& input, bool held, const Rests& rests) {
  if (held == jumpDown_) return;
  jumpDown_ = held;
  // Kept so that the release lands where the press did, even if a new survey has moved the rest
  // since.
  if (held) jumpAt_ = rests.jump;
  input.injectTouch(kJump, held ? eng::TouchPhase::Began : eng::TouchPhase::Ended, jumpAt_);
}

void Fingers::tap(eng::Input& input, eng::Vec2 at) {
  if (tapAt_) {
    input.injectTouch(kTap, eng::TouchPhase::Ended, *tapAt_);
    tapAt_.reset();
    return;
  }
  input.injectTouch(kTap, eng::TouchPhase::Began, at);
  tapAt_ = at;
}

// May end all three touches in one frame; clearing the state makes a second call do nothing.
void Fingers::lift(eng::Input& input) {
  if (stick_.down) input.injectTouch(kStick, eng::TouchPhase::Ended, stick_.finger);
  if (jumpDown_) input.injectTouch(kJump, eng::TouchPhase::Ended, jumpAt_);
  if (tapAt_) input.injectTouch(kTap, eng::TouchPhase::Ended, *tapAt_);
  stick_ = {};
  jumpDown_ = false;
  tapAt_.reset();
}

}  // namespace game::bot
