#pragma once
// The scene's timed balloons: any text at any world point for some seconds. A balloon stays
// where it was put and is pushed along only by a view edge that would leave it behind.
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/core/Announcer.h"
#include "game/core/LocalizedString.h"
#include "game/core/SceneSingleton.h"

namespace game {

class TalkPopUp : public SceneSingleton<TalkPopUp>, public Announcer {
 public:
  using SceneSingleton<TalkPopUp>::Instance;  // the singleton itself, not the service it offers

  std::string balloonPrefab = "Balloon";
  eng::AudioClipPtr popSound;

  /// Shows the text, in the language of the moment, at the position for showTime seconds.
  void Talk(const LocalizedString& localizedString, int showTime, eng::Vec2 position) override;
};

}  // namespace game
