#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerMove.h"

namespace game {

/// The feet sensor: ground (or water) under the player while a qualifying collider touches it.
class Land : public eng::Component {
 public:
  eng::Ref<PlayerMove> move;

  void onTriggerStay(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;

 private:
  static bool Qualifies(const eng::Collider& other);
};

}  // namespace game
