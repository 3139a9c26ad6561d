/*
 * Passes the tilemap and a bounded copy of the public settings to shadeTilemap, which does the
 * shading. awake fills in a missing tilemap before start runs Set; if there is still none, Set
 * only logs the time.
 */
#include "game/world/SetTileShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/world/TileShading.h"

namespace game {

void SetTileShadow::awake() {
  if (!tile) tile = gameObject().getComponent<eng::Tilemap>();
}

namespace {

// Depths beyond a screen's height only cost time, and darkness outside 0..1 means nothing.
constexpr int kMaxDepth = 32;

// A negative length is allowed, since it can leave faces unlit. The finite test comes first
// because clamp would let NaN through.
ShadowSettings checked(int length, float randomizeDarkness, int randomizeLength, int rockBelow) {
  return {std::clamp(length, -kMaxDepth, kMaxDepth),
          std::isfinite(randomizeDarkness) ? std::clamp(randomizeDarkness, 0.0f, 1.0f) : 0.0f,
          std::clamp(randomizeLength, 0, kMaxDepth), std::clamp(rockBelow, 0, kMaxDepth)};
}

}  // namespace

void SetTileShadow::Set() {
  eng::Stopwatch watch;
  if (tile)
    shadeTilemap(*tile, checked(length, randomizeDarkness, randomizeLength, rockBelow),
                 static_cast<std::uint64_t>(seed));
  eng::log::info("Set shadow process took ", watch.milliseconds(), "ms");
}

}  // namespace game
