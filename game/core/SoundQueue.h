#pragma once
// Where any part of the game sends its sounds: effect clips are queued and played together,
// music changes only when the clip does. The sound player implements it; callers find it with
// SoundQueue::Instance(engine()).
#include "engine/audio/AudioClip.h"
#include "game/core/SceneLookup.h"

namespace game {

class SoundQueue : public SceneService<SoundQueue> {
 public:
  /// Queues a clip for the next period; an absent clip is ignored.
  virtual void AddQueue(const eng::AudioClipPtr& audioClip) = 0;
  /// Starts the clip from its beginning unless it is the one already playing.
  virtual void PlayMusic(const eng::AudioClipPtr& clip) = 0;

 protected:
  ~SoundQueue() = default;
};

}  // namespace game
