#include "game/player/PlayerMove.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/UIButton.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/player/WingUnit.h"

namespace game {
namespace {

constexpr float kFacingThreshold = 0.1f;
constexpr float kDeadZone = 0.2f;
constexpr float kWaterFactor = 0.7f;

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
  PlayerMove_Status::Set();
  if (eng::GameObject* sprite = gameObject().findChild("Sprite")) aniSp = sprite->getComponent<AnimationSprite>();
}

void PlayerMove::update() {
  if (engine().time().held()) return;  // paused by a screen: nothing reaches the player
  eng::Input* input = engine().get<eng::Input>();
  eng::Renderer* renderer = engine().get<eng::Renderer>();
  if (input && renderer) {
    screenWidth_half = 0.5f * static_cast<float>(renderer->width());
    touchLimit_y = 0.6f * static_cast<float>(renderer->height());
    if (input->touchCount() > 0) {
      ReadTouches(*input);
    } else {
      ReadDesktop(*input);
    }
  }
  DropThrough();
  Animate();
  target = CommonClass::Search_Target(&gameObject(), Tags::Enemy);
  v2 -= v2 * easeFactor(engine().time().deltaTime());
  Publish();
}

bool PlayerMove::OnInterface(eng::Vec2 at) const {
  for (const eng::UIButton* button : engine().findObjectsOfType<eng::UIButton>()) {
    if (button->interactable && button->contains(at)) return true;
  }
  return false;
}

bool PlayerMove::ClaimedByInterface(const eng::Touch& touch) {
  if (touch.phase == eng::TouchPhase::Began && OnInterface(touch.position)) uiFingers_.insert(touch.fingerId);
  if (!uiFingers_.count(touch.fingerId)) return false;
  if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) uiFingers_.erase(touch.fingerId);
  return true;
}

void PlayerMove::ReadTouches(const eng::Input& input) {
  jump = false;
  for (const eng::Touch& touch : input.touches()) {
    if (ClaimedByInterface(touch)) continue;
    if (touch.position.x >= screenWidth_half) {
      if (touch.position.y < touchLimit_y) jump = true;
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
  if (!leftHeld && !rightHeld && !ReadStick(input)) ReadMouse(input);
  if (leftHeld && !rightHeld) {
    isRight = false;
    dragPower.x += (-1 - dragPower.x) * ease;
  }
  if (rightHeld) {
    isRight = true;
    dragPower.x += (1 - dragPower.x) * ease;
  }
  if (input.key(s_) || input.key(down_) || input.padButton(eng::PadButton::Down)) dragPower.y = -1;
  jump = input.key(space_) || input.padButton(eng::PadButton::South);
}

bool PlayerMove::ReadStick(const eng::Input& input) {
  // The pad's left stick is the touch stick's power itself: analogue, with the device's dead zone.
  eng::Vec2 stick{input.padAxis(eng::PadAxis::LeftX), input.padAxis(eng::PadAxis::LeftY)};
  if (stick == eng::Vec2{}) return false;
  dragPower = stick;
  if (std::abs(dragPower.x) > kFacingThreshold) isRight = dragPower.x > 0;
  return true;
}

void PlayerMove::ReadMouse(const eng::Input& input) {
  if (input.mouseButtonDown(eng::MouseButton::Left)) mouseOnInterface_ = OnInterface(input.mousePosition());
  if (mouseOnInterface_) {
    if (input.mouseButtonUp(eng::MouseButton::Left)) mouseOnInterface_ = false;
    return;
  }
  if (input.mouseButtonDown(eng::MouseButton::Left)) Anchor(input.mousePosition());
  if (input.mouseButton(eng::MouseButton::Left)) {
    Drag(input.mousePosition(), true);
  } else {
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
  Touch_dif = currentTouch_pos - firstTouch_pos;
  eng::Renderer* renderer = engine().get<eng::Renderer>();
  float dpi = renderer ? renderer->dpi() : 96.0f;
  touchDif_fixed = Touch_dif / dpi;
  // A third of an inch gives full power.
  dragPower = {std::clamp(3 * touchDif_fixed.x, -1.0f, 1.0f), std::clamp(3 * touchDif_fixed.y, -1.0f, 1.0f)};
  if (std::abs(dragPower.x) > kFacingThreshold) isRight = dragPower.x > 0;
  if (std::abs(dragPower.x) == 1.0f) {
    // A saturated stick drags its anchor along, so turning back acts at once.
    firstTouch_pos.x += currentTouch_pos.x - previous.x;
    if (followVertically) firstTouch_pos.y += currentTouch_pos.y - previous.y;
  }
}

void PlayerMove::ResetStick() { firstTouch_pos = currentTouch_pos = Touch_dif = touchDif_fixed = dragPower = {}; }

void PlayerMove::DropThrough() {
  eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  if (!platform || !col2d || !physics || dragPower.y > -0.9f) return;
  if (!physics->isIgnoringCollision(*col2d, *platform)) startSequence(ThroughDown(platform));
}

eng::Sequence PlayerMove::ThroughDown(eng::Ref<eng::Collider> through) {
  eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  physics->ignoreCollision(*col2d, *through, true);
  co_await eng::seconds(0.5);
  if (col2d && through) physics->ignoreCollision(*col2d, *through, false);
}

void PlayerMove::Animate() {
  if (!aniSp) return;
  float vy = GetVelocity().y;
  std::string_view state = isRight ? "Stand_R" : "Stand_L";
  if (p * p > 0 && isLanded) state = isRight ? "Move_R" : "Move_L";
  if (vy > 0 && !isLanded) state = isRight ? "Jump_R" : "Jump_L";
  if (vy < 0 && !isLanded) state = isRight ? "Fall_R" : "Fall_L";
  aniSp->SetState(state);
}

void PlayerMove::Publish() const {
  WingUnit::state = jump && !isLanded && hold <= 0 ? "Fly" : "Rest";
  WingUnit::isRight = isRight;
  WingUnit::Landed = isLanded;
}

void PlayerMove::fixedUpdate() {
  if (!rig2d) return;
  f = w ? kWaterFactor : 1.0f;
  p = std::abs(dragPower.x) < kDeadZone ? 0 : dragPower.x;
  float speed = PlayerMove_Status::fixspeed + static_cast<float>(PlayerMove_Status::speed());
  float jumpPower = PlayerMove_Status::fixjumppower + static_cast<float>(PlayerMove_Status::jumpPower());
  eng::Vec2 velocity{f * p * speed, f * rig2d->velocity().y};
  if (jump && isLanded) {
    hold = 1;
    velocity.y = jumpPower * f;
  }
  rig2d->setVelocity(velocity);
  if (hold > 0) {
    hold -= engine().time().deltaTime();
    if (jump) {
      rig2d->addForce({0, jumpPower * hold * 4 * f});
    } else {
      hold = 0;
    }
  }
  if (StageManager* manager = StageManager::Instance()) {
    min = manager->GetMin();
    max = manager->GetMax();
  }
  rig2d->setVelocity(rig2d->velocity() + v2 * f);
  v2.y = 0;
  eng::Vec2 at = rig2d->position();
  rig2d->setPosition({std::clamp(at.x, min.x, std::max(min.x, max.x)), std::clamp(at.y, min.y, std::max(min.y, max.y))});
}

void PlayerMove::KnockBack(eng::Vec2 force) {
  v2.x = std::clamp(v2.x + force.x, -30.0f, 30.0f);
  v2.y = std::clamp(v2.y + force.y, -30.0f, 3.0f);
}

void PlayerMove::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().layer() == Layers::Water) w = true;
}

void PlayerMove::onTriggerExit(eng::Collider& other) {
  if (other.gameObject().layer() == Layers::Water) w = false;
}

void PlayerMove::onCollisionEnter(const eng::Collision& collision) {
  if (collision.gameObject && collision.gameObject->layer() == Layers::OneWay) platform = collision.collider;
}

bool Land::Qualifies(const eng::Collider& other) {
  int layer = other.gameObject().layer();
  return layer == Layers::Water || (!other.isTrigger() && layer != Layers::DroppedItem && layer != Layers::Item);
}

void Land::onTriggerStay(eng::Collider& other) {
  if (pm && Qualifies(other)) pm->isLanded = true;
}

void Land::onTriggerExit(eng::Collider& other) {
  if (pm && Qualifies(other)) pm->isLanded = false;
}

}  // namespace game
