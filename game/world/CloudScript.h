#pragma once
// A cloud that drifts from 35 units right of its reference (the main camera when none is set)
// to 35 units left of it in 60 / s seconds, keeping its height above it. It survives scene
// changes and follows the new scene's camera; it destroys itself when it has crossed.
#include "engine/core/Engine.h"

namespace game {

class CloudScript : public eng::Component {
 public:
  eng::ObjectRef normal;  // may be absent: the main camera then
  float y = 0;            // height above the reference, taken from where the spawner put it
  float s = 1;            // speed factor

  void awake() override;
  void start() override;
  void SetSpeed(float speed) { s = speed; }
  float progress() const { return progress_; }

 private:
  eng::Sequence Module();
  float progress_ = 0;
};

}  // namespace game
