#pragma once
// Plays effects as one-shots that overlap, each on its own mixer channel. What it was asked
// to play is kept (also when muted or silent), so tests and tools can check it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class Audio;
class Mixer;

class EffectSource {
 public:
  EffectSource() = default;  // attached to no audio system: everything is silent
  explicit EffectSource(Audio* audio);

  /// Starts the clip once on top of whatever plays; a null pointer is ignored.
  void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);
  /// Muting stops this source's effects that still sound; later one-shots stay silent.
  void setMute(bool mute);
  bool mute() const { return mute_; }
  void setVolume(float volume) { volume_ = volume; }
  float volume() const { return volume_; }

  int oneShotsRequested() const { return requested_; }
  int oneShotsPlayed() const { return played_; }  // requested while not muted
  const AudioClipPtr& lastClip() const { return last_; }

 private:
  std::weak_ptr<Mixer> mixer_;
  bool mute_ = false;
  float volume_ = 1;
  int requested_ = 0, played_ = 0;
  AudioClipPtr last_;
  std::vector<std::pair<int, AudioClipPtr>> sounding_;  // channels this source started
};

}  // namespace eng
