#pragma once
// A spawner: every `rate` seconds (plus the frame in which its countdown restarts) it makes one
// enemy of each template of `EnemyPrefab`, in order, `fixpos` units away in a random direction,
// while fewer than `maxChildren` of its children live. Spawned enemies leave no rolled loot.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class SummonEnemy : public eng::Component {
 public:
  std::vector<std::string> EnemyPrefab;
  int rate = 0;         // seconds between waves
  int maxChildren = 0;  // most live children at a time
  int fixpos = 0;       // distance at which children appear
  float t = 0;          // seconds until the next wave
  std::vector<eng::ObjectRef> children;

  void start() override;
  void update() override;
  /// One wave: at most one child per template, in order, up to the limit.
  void Birth();
};

}  // namespace game
