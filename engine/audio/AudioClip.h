#pragma once
// A sound: a short effect decoded into memory, or a music track streamed while it plays.
// A clip whose file is missing or unreadable, and every clip while audio is silent, is a
// null clip: it keeps its name and plays silence.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;  // SDL_mixer's Mix_Music

namespace eng {

class AudioClip {
 public:
  enum class Kind { Effect, Music };

  AudioClip(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  /// True when there is no sound to play (silent audio, a missing or unreadable file).
  bool isNull() const { return chunk_ == nullptr && music_ == nullptr; }

 private:
  friend class Audio;
  friend class Mixer;

  std::string name_;
  Kind kind_;
  Mix_Chunk* chunk_ = nullptr;
  _Mix_Music* music_ = nullptr;
  std::vector<std::uint8_t> bytes_;  // music loaded from memory streams from this copy
};

/// Clips are shared by the components that hold them; the audio system frees their sound
/// when it closes, and a clip kept longer turns into a null clip.
using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
