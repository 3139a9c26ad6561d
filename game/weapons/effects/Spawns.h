#pragma once
// The effects that make objects when told "Additional": one object on the bullet side, or
// allied creatures around the carrier for a while.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// Makes `prefab` at its position + `fixpos` (turned with it), unturned, with the bullet tag
/// and, on the new root only, the bullet layer of its own layer.
class InstantiateByAdditional : public eng::Component {
 public:
  std::string prefab;
  eng::Vec2 fixpos;
  void Additional() override;
};

/// Summons one creature of each template on a ring: template i at its position + `fixPosition`
/// turned by (360 div n) × i degrees. A spot whose 0.5-unit circle touches anything but enemies,
/// water (layer 4) and the player's side (layer 6) is skipped. A summoned creature and all its
/// children go on the allies' layer 14, tagged "Ally" on its root, and are destroyed after
/// `lifetime` seconds (or by the stage change's sweep of layer 14, whichever comes first).
class SummonAllies : public eng::Component {
 public:
  std::vector<std::string> enemyPrefab;
  int lifetime = 10;
  eng::Vec2 fixPosition;
  eng::AudioClipPtr shotSound;
  void Additional() override;

 private:
  bool SpotIsFree(eng::Vec2 spot) const;
};

}  // namespace game
