#pragma once
// The SDL_mixer device behind the audio system and its sources. When it is not open every call
// does nothing, so the sources work the same with and without sound.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class Mixer {
 public:
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Opens the default audio device with this many effect channels. On failure it logs one
  /// line and stays closed (silent).
  bool open(int channels);
  void close();
  bool isOpen() const { return open_; }

  /// Fills the clip's sound from a file or from bytes; false (and a null clip) when unreadable.
  bool load(AudioClip& clip, const std::filesystem::path& file, std::string& error);
  bool load(AudioClip& clip, std::vector<std::uint8_t> bytes, std::string& error);
  void unload(AudioClip& clip);

  /// Starts an effect on a free channel (the oldest one when all are busy); the channel or -1.
  int playEffect(const AudioClip& clip, float volume);
  /// Stops the channel if it still plays this clip.
  void stopEffect(int channel, const AudioClip& clip);
  bool effectPlaying(int channel, const AudioClip& clip) const;

  // One music stream, owned by the music source that last started it.
  int newMusicOwner() { return ++lastOwner_; }
  void playMusic(int owner, const AudioClip& clip, bool loop, float volume);
  void setMusicVolume(int owner, float volume);
  void stopMusic(int owner);

  void setPaused(bool paused);

 private:
  bool open_ = false;
  int musicOwner_ = 0;
  int lastOwner_ = 0;
};

}  // namespace eng
