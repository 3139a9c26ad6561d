#pragma once
// The player's movement: a floating stick on the left half of the screen (or the mouse, A/D
// and the arrows, or a gamepad's left stick and pad) gives a drag power per axis, a touch low
// on the right half (or space, or the pad's south button) jumps, higher the longer it is held. Drives the body each physics step, drops through one-way
// platforms, slows in water, takes knock-back and keeps the player inside the stage's range.
#include <string_view>
#include <unordered_set>

#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/animation/AnimationSprite.h"

namespace game {

class PlayerMove : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody> body;
  eng::Ref<eng::Collider> collider;
  bool isLanded = false;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void KnockBack(eng::Vec2 force) override;

  eng::GameObject* GetTarget() const { return target_.get(); }
  eng::Vec2 GetVelocity() const { return body ? body->velocity() : eng::Vec2{}; }
  eng::Vec2 GetFirstTouch() const { return firstTouch_pos; }
  eng::Vec2 GetCurrentTouch() const { return currentTouch_pos; }
  eng::Vec2 GetDragPower() const { return dragPower; }
  bool IsInWater() const { return inWater_; }
  bool IsRight() const { return isRight_; }
  bool IsJumping() const { return jump_; }

 private:
  /// Whether a screen button lies under the point: touches and clicks that begin on one belong
  /// to it, not to the stick or the jump_.
  bool OnInterface(eng::Vec2 at) const;
  bool ClaimedByInterface(const eng::Touch& touch);
  void ReadTouches(const eng::Input& input);
  void ReadDesktop(const eng::Input& input);
  void ReadMouse(const eng::Input& input);
  /// A gamepad stick off centre sets the drag power; answers whether it did.
  bool ReadStick(const eng::Input& input);
  void Anchor(eng::Vec2 at);
  /// The stick's output for the pointer at `at`; the anchor follows once the power saturates.
  void Drag(eng::Vec2 at, bool followVertically);
  void ResetStick();
  void DropThrough();
  void Animate();
  void Publish() const;
  eng::Sequence ThroughDown(eng::Ref<eng::Collider> through);

  eng::Ref<AnimationSprite> animation_;
  eng::Vec2 firstTouch_pos, currentTouch_pos, touchOffset_, touchOffsetInches_, dragPower, knockBack_;
  float halfScreenWidth_ = 0, jumpTouchTop_ = 0;
  bool jump_ = false;
  float jumpHold_ = 0;
  eng::Vec2 rangeMin_, rangeMax_;
  bool isRight_ = true;
  float runPower_ = 0;
  eng::ObjectRef target_;
  float waterFactor_ = 1;
  bool inWater_ = false;
  eng::Ref<eng::Collider> oneWayPlatform_;
  std::unordered_set<int> uiFingers_;
  bool mouseOnInterface_ = false;
  eng::Key left_ = 0, right_ = 0, a_ = 0, d_ = 0, s_ = 0, down_ = 0, space_ = 0;
};

}  // namespace game
