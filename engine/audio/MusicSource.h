#pragma once
// Plays one music clip, looping. Muting silences it without stopping it, so unmuting goes on
// where the music now stands. The music source that started the music last owns the mixer's
// one music stream; an older source's volume, stop or end no longer touches it.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

class Audio;
class Mixer;

class MusicSource {
 public:
  MusicSource() = default;  // attached to no audio system: everything is silent
  explicit MusicSource(Audio* audio);
  MusicSource(MusicSource&& other) noexcept;
  MusicSource& operator=(MusicSource&& other) noexcept;
  ~MusicSource();

  /// Makes the clip current and starts it from the beginning; a null pointer stops the music.
  void play(const AudioClipPtr& clip);
  void stop();
  bool isPlaying() const { return playing_; }
  /// The clip now set, also when muted, stopped or silent.
  const AudioClipPtr& currentClip() const { return clip_; }
  int playCount() const { return starts_; }  // how often play() started a clip

  void setMute(bool mute);
  bool mute() const { return mute_; }
  void setVolume(float volume);
  float volume() const { return volume_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }

 private:
  float audibleVolume() const { return mute_ ? 0 : volume_; }

  std::weak_ptr<Mixer> mixer_;
  int owner_ = 0;  // this source's name at the mixer; 0 after a move
  AudioClipPtr clip_;
  bool playing_ = false, mute_ = false, loop_ = true;
  float volume_ = 1;
  int starts_ = 0;
};

}  // namespace eng
