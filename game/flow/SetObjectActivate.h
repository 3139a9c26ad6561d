#pragma once
// Keeps the object count in check: characters out of view are switched off, projectiles that
// leave it are removed.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/flow/GetisInsideCamera.h"

namespace game {

class SetObjectActivate : public eng::Component {
 public:
  bool CheckEnemies = true;
  bool CheckPlayerBullets = true;
  bool CheckEnemyBullets = true;
  bool CheckAllies = true;
  bool CheckAllyBullets = true;

  void update() override;

 private:
  // A set that keeps the order objects joined in, so every run walks it the same way.
  struct Members {
    std::vector<eng::ObjectRef> items;
    std::unordered_set<std::uint64_t> ids;
    void add(eng::GameObject* object);
    void removeAt(std::size_t i);
  };

  void Collect();
  bool FollowView(const GetisInsideCamera& view);
  void RemoveLeavers(const GetisInsideCamera& view);

  Members characters_;  // characters whose activity follows the view
  Members projectiles_;  // projectiles that die outside the view
};

}  // namespace game
