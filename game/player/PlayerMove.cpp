/*
 * Input, read once a frame, becomes a drag power and a jump flag, which the physics step turns
 * into velocity and force. Touches take precedence over keys, pad and mouse, and all of them write
 * the same two values, so the later steps need not know the device. Update also handles platform
 * drops, animation, target search and the wings' shared state. Knock-back is kept apart from the
 * run velocity, fades in update and is added in fixedUpdate.
 */
#include "game/player/PlayerMove.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/UIButton.h"
#include "engine/store/Store.h"
#include "game/combat/CommonClass.h"
#include "game/core/RunFlow.h"
#include "game/core/Vocabulary.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/player/WingUnit.h"

namespace game {
namespace {

constexpr float kFacingThreshold = 0.1f;
constexpr float kDeadZone = 0.2f;
constexpr float kWaterFactor = 0.7f;

// The share of a gap to close this frame: 0.1 for a frame of 0.0125 s. From 0.125 s on it is 1, so
// a long frame lands on the goal instead of overshooting.
float easeFactor(float dt) { return std::clamp(dt * 8.0f, 0.0f, 1.0f); }

}  // namespace

void PlayerMove::awake() {
  left_ = eng::keyFromName("Left");
  right_ = eng::keyFromName("Right");
  a_ = eng::keyFromName("A");
  d_ = eng::keyFromName("D");
  s_ = eng::keyFromName("S");
  down_ = eng::keyFromName("Down");
  space_ = eng::keyFromName("Space");
}

void PlayerMove::start() {
  PlayerMove_Status::Set(*engine().get<eng::Store>());
  if (eng::GameObject* sprite = gameObject().findChild("Sprite")) animation_ = sprite->getComponent<AnimationSprite>();
}

void PlayerMove::update() {
  // The whole frame is skipped, so the drag power and jump flag keep their last values while held.
  if (engine().time().held()) return;  // paused by a screen: nothing reaches the player
  eng::Input* input = engine().get<eng::Input>();
  eng::Renderer* renderer = engine().get<eng::Renderer>();
  if (input && renderer) {
    halfScreenWidth_ = 0.5f * static_cast<float>(renderer->width());
    jumpTouchTop_ = 0.6f * static_cast<float>(renderer->height());
    if (input->touchCount() > 0) {
      ReadTouches(*input);
    } else {
      ReadDesktop(*input);
    }
  }
  DropThrough();
  Animate();
  target_ = CommonClass::Search_Target(&gameObject(), Tags::Enemy);
  // Fades the push by a share of itself, independent of the physics step.
  knockBack_ -= knockBack_ * easeFactor(engine().time().deltaTime());
  Publish();
}

bool PlayerMove::OnInterface(eng::Vec2 at) const {
  for (const eng::UIButton* button : engine().findObjectsOfType<eng::UIButton>()) {
    if (button->interactable && button->contains(at)) return true;
  }
  return false;
}

bool PlayerMove::ClaimedByInterface(const eng::Touch& touch) {
  // Ownership is decided only where a finger lands: sliding onto a button later does not take the
  // finger from the stick, and sliding off one does not give it back.
  if (touch.phase == eng::TouchPhase::Began && OnInterface(touch.position)) uiFingers_.insert(touch.fingerId);
  if (!uiFingers_.count(touch.fingerId)) return false;
  // The finger is released here but still reported as claimed, so its final event cannot reset the
  // stick. Erasing it also lets the id be reused.
  if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) uiFingers_.erase(touch.fingerId);
  return true;
}

void PlayerMove::ReadTouches(const eng::Input& input) {
  // Rebuilt each frame from the touches still down, so lifting the jump finger ends the jump.
  jump_ = false;
  for (const eng::Touch& touch : input.touches()) {
    if (ClaimedByInterface(touch)) continue;
    if (touch.position.x >= halfScreenWidth_) {
      if (touch.position.y < jumpTouchTop_) jump_ = true;
      continue;
    }
    switch (touch.phase) {
      case eng::TouchPhase::Began: Anchor(touch.position); break;
      case eng::TouchPhase::Moved: Drag(touch.position, false); break;
      case eng::TouchPhase::Ended: ResetStick(); break;
      default: break;  // stationary and canceled touches change nothing
    }
  }
}

void PlayerMove::ReadDesktop(const eng::Input& input) {
  bool leftHeld = input.key(a_) || input.key(left_) || input.padButton(eng::PadButton::Left);
  bool rightHeld = input.key(d_) || input.key(right_) || input.padButton(eng::PadButton::Right);
  float ease = easeFactor(engine().time().deltaTime());
  // Sideways keys win over the pad's stick, and the stick over the mouse; ReadStick is not even
  // asked while a key is held.
  if (!leftHeld && !rightHeld && !ReadStick(input)) ReadMouse(input);
  if (leftHeld && !rightHeld) {
    isRight_ = false;
    // Power builds up gradually: with a share of 0.1 it goes from 0 to -0.1, then -0.19.
    dragPower.x += (-1 - dragPower.x) * ease;
  }
  // With both sides held, right wins, since the left branch demands that right is up.
  if (rightHeld) {
    isRight_ = true;
    dragPower.x += (1 - dragPower.x) * ease;
  }
  if (input.key(s_) || input.key(down_) || input.padButton(eng::PadButton::Down)) dragPower.y = -1;
  jump_ = input.key(space_) || input.padButton(eng::PadButton::South);
}

bool PlayerMove::ReadStick(const eng::Input& input) {
  // The pad's left stick is the touch stick's power itself: analogue, with the device's dead zone.
  eng::Vec2 stick{input.padAxis(eng::PadAxis::LeftX), input.padAxis(eng::PadAxis::LeftY)};
  if (stick == eng::Vec2{}) return false;
  dragPower = stick;
  if (std::abs(dragPower.x) > kFacingThreshold) isRight_ = dragPower.x > 0;
  return true;
}

void PlayerMove::ReadMouse(const eng::Input& input) {
  // Like a finger, a click belongs to whatever it began on until the button is released.
  if (input.mouseButtonDown(eng::MouseButton::Left)) mouseOnInterface_ = OnInterface(input.mousePosition());
  if (mouseOnInterface_) {
    if (input.mouseButtonUp(eng::MouseButton::Left)) mouseOnInterface_ = false;
    return;
  }
  if (input.mouseButtonDown(eng::MouseButton::Left)) Anchor(input.mousePosition());
  if (input.mouseButton(eng::MouseButton::Left)) {
    Drag(input.mousePosition(), true);
  } else {
    // This also stops the player once keys are released or the pad's stick is centred, as both
    // cases end up here.
    dragPower = {};
  }
  if (input.mouseButtonUp(eng::MouseButton::Left)) ResetStick();
}

void PlayerMove::Anchor(eng::Vec2 at) {
  firstTouch_pos = at;
  // The finger starts where it landed: a first move that saturates the stick then drags the
  // anchor by the finger's own travel, not by its distance from the last drag's end.
  currentTouch_pos = at;
}

void PlayerMove::Drag(eng::Vec2 at, bool followVertically) {
  eng::Vec2 previous = currentTouch_pos;
  currentTouch_pos = at;
  touchOffset_ = currentTouch_pos - firstTouch_pos;
  eng::Renderer* renderer = engine().get<eng::Renderer>();
  // Without a renderer, 96 pixels count as an inch. At that density a drag of 16 pixels gives
  // power 0.5, and 48 pixels are cut to 1.
  float dpi = renderer ? renderer->dpi() : 96.0f;
  touchOffsetInches_ = touchOffset_ / dpi;
  // A third of an inch gives full power.
  dragPower = {std::clamp(3 * touchOffsetInches_.x, -1.0f, 1.0f), std::clamp(3 * touchOffsetInches_.y, -1.0f, 1.0f)};
  if (std::abs(dragPower.x) > kFacingThreshold) isRight_ = dragPower.x > 0;
  // The exact comparison works because clamp returns the bound itself.
  if (std::abs(dragPower.x) == 1.0f) {
    // A saturated stick drags its anchor along, so turning back acts at once.
    firstTouch_pos.x += currentTouch_pos.x - previous.x;
    // The mouse's anchor follows on both axes; for touches the vertical power stays measured from
    // the height where the finger landed.
    if (followVertically) firstTouch_pos.y += currentTouch_pos.y - previous.y;
  }
}

void PlayerMove::ResetStick() { firstTouch_pos = currentTouch_pos = touchOffset_ = touchOffsetInches_ = dragPower = {}; }

void PlayerMove::DropThrough() {
  eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  if (!oneWayPlatform_ || !collider || !physics || dragPower.y > -0.9f) return;
  // A pair already ignored has a drop in progress, so holding down does not start a second one.
  if (!physics->isIgnoringCollision(*collider, *oneWayPlatform_)) startSequence(ThroughDown(oneWayPlatform_));
}

// Takes the platform by value, since landing on another one during the wait replaces the member.
eng::Sequence PlayerMove::ThroughDown(eng::Ref<eng::Collider> through) {
  eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  physics->ignoreCollision(*collider, *through, true);
  co_await eng::seconds(0.5);
  // Either collider may be destroyed during the half second, so both are checked again before
  // collisions return.
  if (collider && through) physics->ignoreCollision(*collider, *through, false);
}

void PlayerMove::Animate() {
  if (!animation_) return;
  float vy = GetVelocity().y;
  std::string_view state = isRight_ ? "Stand_R" : "Stand_L";
  // Later tests override earlier ones. In the air with no vertical speed, none applies and the
  // standing pose stays.
  if (runPower_ * runPower_ > 0 && isLanded) state = isRight_ ? "Move_R" : "Move_L";
  if (vy > 0 && !isLanded) state = isRight_ ? "Jump_R" : "Jump_L";
  if (vy < 0 && !isLanded) state = isRight_ ? "Fall_R" : "Fall_L";
  animation_->SetState(state);
}

void PlayerMove::Publish() const {
  // The wings beat only when jump is still held in the air after the hold time has run out.
  WingUnit::state = jump_ && !isLanded && jumpHold_ <= 0 ? "Fly" : "Rest";
  WingUnit::isRight = isRight_;
  WingUnit::Landed = isLanded;
}

void PlayerMove::fixedUpdate() {
  if (!body) return;
  waterFactor_ = inWater_ ? kWaterFactor : 1.0f;
  // Below 0.2 the player stands still; from there the power is used unscaled, so 0.2 runs at a
  // fifth of full speed.
  runPower_ = std::abs(dragPower.x) < kDeadZone ? 0 : dragPower.x;
  float speed = PlayerMove_Status::fixspeed + static_cast<float>(PlayerMove_Status::speed());
  float jumpPower = PlayerMove_Status::fixjumppower + static_cast<float>(PlayerMove_Status::jumpPower());
  // Sideways speed is set afresh: half power at speed 5 in water gives 0.7 * 0.5 * 5 = 1.75.
  // Vertical speed is carried over, so water damps it again at each step.
  eng::Vec2 velocity{waterFactor_ * runPower_ * speed, waterFactor_ * body->velocity().y};
  if (jump_ && isLanded) {
    jumpHold_ = 1;
    velocity.y = jumpPower * waterFactor_;
  }
  body->setVelocity(velocity);
  if (jumpHold_ > 0) {
    jumpHold_ -= engine().time().deltaTime();
    if (jump_) {
      // The lift shrinks with the hold time left: at jump power 8 with 0.5 left, the force out of
      // water is 16.
      body->addForce({0, jumpPower * jumpHold_ * 4 * waterFactor_});
    } else {
      // Letting go ends the lift for good; pressing again in the air cannot resume it.
      jumpHold_ = 0;
    }
  }
  if (RunFlow* flow = RunFlow::Instance(engine())) {
    rangeMin_ = flow->GetMin();
    rangeMax_ = flow->GetMax();
  }
  // Must come after the run velocity is set, which would otherwise overwrite the push.
  body->setVelocity(body->velocity() + knockBack_ * waterFactor_);
  // The body carries its vertical speed into the next step, so an upward push is added once. The
  // sideways part is added at each step because the run velocity replaces it.
  knockBack_.y = 0;
  // Without a run flow, the last known range still applies.
  body->setPosition(RunFlow::KeepInside(body->position(), rangeMin_, rangeMax_));
}

void PlayerMove::KnockBack(eng::Vec2 force) {
  // The limit applies to the sum, so rapid hits cannot pile up past it.
  knockBack_ = CommonClass::ClampPush(knockBack_ + force);
}

void PlayerMove::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().layer() == Layers::Water) inWater_ = true;
}

void PlayerMove::onTriggerExit(eng::Collider& other) {
  if (other.gameObject().layer() == Layers::Water) inWater_ = false;
}

void PlayerMove::onCollisionEnter(const eng::Collision& collision) {
  // Remembers the platform that a strong downward drag will drop through.
  if (collision.gameObject && collision.gameObject->layer() == Layers::OneWay) oneWayPlatform_ = collision.collider;
}

}  // namespace game
