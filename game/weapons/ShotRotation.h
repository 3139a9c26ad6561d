#pragma once
// How a projectile's picture turns:
// - SpinRot: one angular impulse of `Torque` at launch (negative turns clockwise).
// - ForwardRot: points its right-hand side along its flight, from the last frame's position.
// - NoRot: holds it upright, at 90 degrees.
// - invertByRotation: mirrors it top to bottom while it points to the left (a rotation strictly
//   between 90 and 270 degrees), so it is never drawn upside down.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class SpinRot : public eng::Component {
 public:
  int Torque = -30;

  void awake() override;
  void start() override;

 private:
  eng::Ref<eng::Rigidbody> body_;
};

class ForwardRot : public eng::Component {
 public:
  void start() override;
  void update() override;

 private:
  eng::Vec2 lastPosition_;
};

class NoRot : public eng::Component {
 public:
  void update() override;
};

class invertByRotation : public eng::Component {
 public:
  void update() override;
};

}  // namespace game
