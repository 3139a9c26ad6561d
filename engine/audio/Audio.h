#pragma once
// The audio system: opens SDL_mixer (or runs silent when headless or when there is no audio
// device), loads and caches clips by name, and pauses everything while the app is away.
// Effect and music sources (EffectSource.h, MusicSource.h) play through it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/System.h"

namespace eng {

class Engine;
class Mixer;

struct AudioConfig {
  std::filesystem::path soundsFolder = "assets/sounds";
  std::filesystem::path musicFolder = "assets/music";
  int channels = 16;  // effects that can sound at once
};

class Audio : public System {
 public:
  explicit Audio(Engine& engine, AudioConfig config = {});
  ~Audio() override;

  /// True when nothing can be heard (headless, or no audio device); every call still works.
  bool silent() const;

  /// An effect from the sounds folder by name ("coin" finds coin.wav or coin.ogg; a name with
  /// its extension is taken as it is). Missing or unreadable files log once and give a null clip.
  AudioClipPtr effect(std::string_view name);
  /// A music track from the music folder, found the same way.
  AudioClipPtr music(std::string_view name);
  /// "music/NAME" or "sounds/NAME", or a bare name looked up among the sounds, then the music.
  AudioClipPtr clip(std::string_view reference);
  /// Clips from WAV or OGG bytes. A name already loaded answers the cached clip.
  AudioClipPtr effectFromMemory(const std::string& name, std::vector<std::uint8_t> bytes);
  AudioClipPtr musicFromMemory(const std::string& name, std::vector<std::uint8_t> bytes);

  bool paused() const { return paused_; }
  void pausedChanged(bool paused) override;

  /// The device the sources play through.
  const std::shared_ptr<Mixer>& mixer() const { return mixer_; }

 private:
  AudioClipPtr fromFolder(AudioClip::Kind kind, std::string_view name);
  AudioClipPtr fromMemory(AudioClip::Kind kind, const std::string& name, std::vector<std::uint8_t> bytes);
  std::filesystem::path findFile(const std::filesystem::path& folder, std::string_view name) const;
  static std::string cacheKey(AudioClip::Kind kind, std::string_view name);

  AudioConfig config_;
  std::shared_ptr<Mixer> mixer_;
  std::unordered_map<std::string, AudioClipPtr> clips_;
  bool paused_ = false;
};

/// The clip for a reference (see Audio::clip) from the current engine's audio system, or a
/// null clip of that name when there is none; an empty reference gives no clip at all.
AudioClipPtr audioClip(std::string_view reference);

}  // namespace eng
