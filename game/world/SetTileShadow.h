#pragma once
// Shades a terrain tilemap once, on its first frame: tiles at an exposed face are bright and
// fade to black with depth into the ground. The random variation comes from a stream of its
// own, so shading a stage leaves the game's random draws, and so play, unchanged.
#include "engine/core/Engine.h"
#include "engine/render/Tilemap.h"

namespace game {

class SetTileShadow : public eng::Component {
 public:
  eng::Ref<eng::Tilemap> tile;  // the tilemap on this object when left empty
  int length = 6;
  float randomizeDarkness = 0.02f;
  int randomizeLength = 1;
  int seed = 1;  // seeds the shading's own random stream
  /// Rows of solid ground taken to lie under the map's lowest row: faces within five rows of the
  /// bottom edge are not lit, so a stage's low floors need the rock beneath them counted.
  int rockBelow = 0;

  void awake() override;
  void start() override { Set(); }
  /// Shades the whole tilemap and logs how long it took.
  void Set();
};

}  // namespace game
