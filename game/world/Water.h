#pragma once
// On a water volume: a splash where the player, an enemy or an item enters or leaves it, with
// the splash sound for the player's entry. Contacts before the water's first frame (things that
// start the stage in the water) make no entry splash.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace game {

class Water : public eng::Component {
 public:
  std::string particle;    // the splash template
  eng::AudioClipPtr sound;  // the player's splash sound, may be absent

  /// The first frame's update comes after its physics steps, so contacts of things already in
  /// the water when it was made have been reported by then.
  void update() override { s = false; }
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;

 private:
  void splash(eng::Collider& other);
  bool s = true;  // until the first frame's update
};

/// Whether an object with that tag splashes in water.
bool splashes(std::string_view tag);

}  // namespace game
