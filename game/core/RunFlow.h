#pragma once
// What the run's flow offers the parts of the game below it: the player's death, wiping the
// saved game, and the range the player may move in. The stage manager implements it; callers
// find it with RunFlow::Instance(engine()).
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

 protected:
  ~RunFlow() = default;
};

}  // namespace game
