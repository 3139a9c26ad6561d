#pragma once
// A falling shot: it glides to a drop point, then falls swaying from side to side.
// The drop point is the aim point (mode EnemyPosition) or its own start (SelfPosition) plus
// `fix`, turned about the world origin by the launch turn (so the same turn moves a far point
// further), and at most `distance` from the start. The glide takes `time` seconds along a sine
// ease, fast first and slow near the end (none with `time` 0 or less). Then each physics step
// its falling speed grows by `speed` a second up to `speed`, and its sideways speed is
// `swing` × sin(180° × game time / `swingtime`), in step with every other falling shot.
#include "engine/core/Math.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/sequence/Sequence.h"
#include "game/weapons/ShotLauncher.h"

namespace game {

class FallingShot : public ShotLauncher {
 public:
  enum class Mode { EnemyPosition = 0, SelfPosition = 1 };

  Mode mode = Mode::EnemyPosition;
  eng::Vec2 fix{0, 5};
  int distance = 20;     // largest distance from the start to the drop point
  float time = 1;        // seconds of the glide
  float speed = 2;       // top falling speed, reached at this rate a second
  float swing = 2;       // sideways sway amplitude, units a second
  float swingtime = 1;   // seconds per half sway

  void start() override;
  void fixedUpdate() override;

  eng::Vec2 targetPosition;  // the drop point
  bool falling() const { return falling_; }

 private:
  eng::Sequence Glide();

  eng::Vec2 fallVelocity_;
  bool falling_ = false;
};

}  // namespace game

/// The mode by name ("EnemyPosition", "SelfPosition") or number (0, 1).
template <>
struct eng::FieldCodec<game::FallingShot::Mode> {
  static bool read(const Value& v, game::FallingShot::Mode& out, BindContext& ctx);
};
