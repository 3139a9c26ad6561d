#include "engine/audio/Mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {

int mixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

Mixer::~Mixer() { close(); }

bool Mixer::open(int channels) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn("audio: no audio (", SDL_GetError(), "), running silent");
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::warn("audio: no audio device (", Mix_GetError(), "), running silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // without it OGG files fail to load, each with its own log line
  Mix_AllocateChannels(channels);
  open_ = true;
  return true;
}

void Mixer::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
  musicOwner_ = 0;
}

bool Mixer::load(AudioClip& clip, const std::filesystem::path& file, std::string& error) {
  if (!open_) return true;
  // Both kinds are read through a stream, so the decoder follows the file's content, not its
  // extension (Mix_LoadMUS would pick it by the name).
  SDL_RWops* reader = SDL_RWFromFile(file.string().c_str(), "rb");
  if (reader == nullptr) {
    error = SDL_GetError();
    return false;
  }
  if (clip.kind() == AudioClip::Kind::Effect) {
    clip.chunk_ = Mix_LoadWAV_RW(reader, 0);  // closed here: see the loader from bytes below
    SDL_RWclose(reader);
  } else {
    clip.music_ = Mix_LoadMUS_RW(reader, 1);  // music streams from the file while it plays
  }
  if (clip.isNull()) error = Mix_GetError();
  return !clip.isNull();
}

bool Mixer::load(AudioClip& clip, std::vector<std::uint8_t> bytes, std::string& error) {
  if (!open_) return true;
  if (clip.kind() == AudioClip::Kind::Effect) {
    // The chunk copies the samples, so the reader is closed here: SDL_mixer 2.6 leaks a reader it
    // was told to free when the data is unreadable.
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    clip.chunk_ = Mix_LoadWAV_RW(reader, 0);
    SDL_RWclose(reader);
  } else {
    clip.bytes_ = std::move(bytes);  // music reads its bytes while it plays
    clip.music_ =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(clip.bytes_.data(), static_cast<int>(clip.bytes_.size())), 1);
  }
  if (clip.isNull()) error = Mix_GetError();
  return !clip.isNull();
}

void Mixer::unload(AudioClip& clip) {
  if (clip.chunk_ != nullptr) {
    // A chunk must not be freed while a channel plays it.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
      if (Mix_GetChunk(channel) == clip.chunk_) Mix_HaltChannel(channel);
    Mix_FreeChunk(clip.chunk_);
  }
  if (clip.music_ != nullptr) Mix_FreeMusic(clip.music_);  // halts it first if it is playing
  clip.chunk_ = nullptr;
  clip.music_ = nullptr;
  clip.bytes_.clear();
}

int Mixer::playEffect(const AudioClip& clip, float volume) {
  if (!open_ || clip.chunk_ == nullptr) return -1;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return -1;
  Mix_HaltChannel(channel);
  Mix_Volume(channel, mixVolume(volume));  // set before it starts, so no sample plays louder
  return Mix_PlayChannel(channel, clip.chunk_, 0);
}

bool Mixer::effectPlaying(int channel, const AudioClip& clip) const {
  return open_ && channel >= 0 && clip.chunk_ != nullptr && Mix_Playing(channel) != 0 &&
         Mix_GetChunk(channel) == clip.chunk_;
}

void Mixer::stopEffect(int channel, const AudioClip& clip) {
  if (effectPlaying(channel, clip)) Mix_HaltChannel(channel);
}

void Mixer::playMusic(int owner, const AudioClip& clip, bool loop, float volume) {
  if (!open_) return;
  musicOwner_ = owner;
  Mix_VolumeMusic(mixVolume(volume));
  if (clip.music_ == nullptr) {
    Mix_HaltMusic();  // a null clip replaces the old music with silence
    return;
  }
  if (Mix_PlayMusic(clip.music_, loop ? -1 : 1) != 0)
    log::warn("audio: cannot play \"", clip.name(), "\": ", Mix_GetError());
}

void Mixer::setMusicVolume(int owner, float volume) {
  if (open_ && owner == musicOwner_) Mix_VolumeMusic(mixVolume(volume));
}

void Mixer::stopMusic(int owner) {
  if (open_ && owner == musicOwner_) Mix_HaltMusic();
}

void Mixer::setPaused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace eng
