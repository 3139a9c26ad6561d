#pragma once
// Every effect sound goes through here: requests are collected and played every 0.1 s, each
// distinct clip once per period, all in the same frame. Also owns the music, which changes only
// when the clip really changes. Both follow the settings' mute switches.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectSource.h"
#include "engine/audio/MusicSource.h"
#include "game/core/SceneSingleton.h"
#include "game/core/SoundQueue.h"

namespace game {

class SoundPlayer : public SceneSingleton<SoundPlayer>, public SoundQueue {
 public:
  using SceneSingleton<SoundPlayer>::Instance;  // the singleton itself, not the service it offers

  float effectVolume = 1;
  float musicVolume = 0.6f;
  bool musicLoop = true;

  eng::EffectSource Effect_audioSource;
  eng::MusicSource Music_audioSource;

  void awake() override;
  void update() override;

  void AddQueue(const eng::AudioClipPtr& audioClip) override;
  void PlayMusic(const eng::AudioClipPtr& clip) override;

 private:
  void FollowSettings();
  void OrganizeQueue();
  void PlaySounds();

  std::vector<eng::AudioClipPtr> queue_;
  std::vector<eng::AudioClipPtr> playlist_;  // distinct, in the order first asked for
  float period_ = 0.1f;
  float untilNextPeriod_ = 0.1f;
};

}  // namespace game
