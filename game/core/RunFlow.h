#pragma once
// What the run's flow offers the parts of the game below it: the player's death, wiping the
// saved game, and the range the player may move in. The stage manager implements it; callers
// find it with RunFlow::Instance(engine()).
#include <algorithm>

#include "engine/core/Math.h"
#include "game/core/SceneLookup.h"

namespace game {

class RunFlow : public SceneService<RunFlow> {
 public:
  /// The player died: the run ends and the stage's death path starts.
  virtual void Dead() = 0;
  /// Wipes the saved game and starts afresh.
  virtual void Clear() = 0;
  /// The lower-left and upper-right corners of the range the player may move in.
  virtual eng::Vec2 GetMin() const = 0;
  virtual eng::Vec2 GetMax() const = 0;
  /// The point moved into the range, each axis on its own.
  static eng::Vec2 KeepInside(eng::Vec2 at, eng::Vec2 low, eng::Vec2 high) {
    return {std::clamp(at.x, low.x, std::max(low.x, high.x)), std::clamp(at.y, low.y, std::max(low.y, high.y))};
  }

 protected:
  ~RunFlow() = default;
};

}  // namespace game
