#pragma once
// Loads the player's health record when the player starts and, once the hit points reach zero,
// leaves a falling body behind, starts the stage manager's death path and removes the player.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class PlayerHealth : public eng::Component {
 public:
  std::string bodyPrefab;  // template of the body left behind
  eng::AudioClipPtr deathSound;

  void start() override;
  void lateUpdate() override;

 private:
  void LeaveBody();
  bool send = false;
};

}  // namespace game
