#include "engine/audio/Audio.h"

#include <optional>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr std::string_view kMusicPrefix = "music/";
constexpr std::string_view kSoundsPrefix = "sounds/";

const char* kindName(AudioClip::Kind kind) { return kind == AudioClip::Kind::Effect ? "sound" : "music"; }

/// "music/NAME" and "sounds/NAME" name their kind; a bare name leaves it open.
std::pair<std::optional<AudioClip::Kind>, std::string_view> splitReference(std::string_view reference) {
  if (reference.starts_with(kMusicPrefix))
    return {AudioClip::Kind::Music, reference.substr(kMusicPrefix.size())};
  if (reference.starts_with(kSoundsPrefix))
    return {AudioClip::Kind::Effect, reference.substr(kSoundsPrefix.size())};
  return {std::nullopt, reference};
}

}  // namespace

Audio::Audio(Engine& engine, AudioConfig config)
    : config_(std::move(config)), mixer_(std::make_shared<Mixer>()) {
  if (engine.config().headless)
    log::info("audio: headless, running silent");
  else
    mixer_->open(config_.channels);
}

Audio::~Audio() {
  for (auto& entry : clips_) mixer_->unload(*entry.second);
  mixer_->close();
}

bool Audio::silent() const { return !mixer_->isOpen(); }

AudioClipPtr Audio::effect(std::string_view name) { return fromFolder(AudioClip::Kind::Effect, name); }

AudioClipPtr Audio::music(std::string_view name) { return fromFolder(AudioClip::Kind::Music, name); }

AudioClipPtr Audio::clip(std::string_view reference) {
  auto [kind, name] = splitReference(reference);
  if (kind) return fromFolder(*kind, name);
  for (auto k : {AudioClip::Kind::Effect, AudioClip::Kind::Music})
    if (auto it = clips_.find(cacheKey(k, name)); it != clips_.end()) return it->second;
  bool onlyMusic =
      findFile(config_.soundsFolder, name).empty() && !findFile(config_.musicFolder, name).empty();
  return fromFolder(onlyMusic ? AudioClip::Kind::Music : AudioClip::Kind::Effect, name);
}

AudioClipPtr Audio::effectFromMemory(const std::string& name, std::vector<std::uint8_t> bytes) {
  return fromMemory(AudioClip::Kind::Effect, name, std::move(bytes));
}

AudioClipPtr Audio::musicFromMemory(const std::string& name, std::vector<std::uint8_t> bytes) {
  return fromMemory(AudioClip::Kind::Music, name, std::move(bytes));
}

void Audio::pausedChanged(bool paused) {
  paused_ = paused;
  mixer_->setPaused(paused);
}

std::string Audio::cacheKey(AudioClip::Kind kind, std::string_view name) {
  return std::string(kindName(kind)) + "/" + std::string(name);
}

AudioClipPtr Audio::fromFolder(AudioClip::Kind kind, std::string_view name) {
  AudioClipPtr& cached = clips_[cacheKey(kind, name)];
  if (cached) return cached;
  cached = std::make_shared<AudioClip>(std::string(name), kind);
  const auto& folder = kind == AudioClip::Kind::Effect ? config_.soundsFolder : config_.musicFolder;
  std::filesystem::path file = findFile(folder, name);
  std::string error;
  if (file.empty())
    log::error("audio: no ", kindName(kind), " file \"", name, "\" in ", folder.string(),
               " (tried .wav and .ogg)");
  else if (!mixer_->load(*cached, file, error))
    log::error("audio: cannot read ", file.string(), ": ", error);
  return cached;
}

AudioClipPtr Audio::fromMemory(AudioClip::Kind kind, const std::string& name,
                               std::vector<std::uint8_t> bytes) {
  AudioClipPtr& cached = clips_[cacheKey(kind, name)];
  if (cached) return cached;
  cached = std::make_shared<AudioClip>(name, kind);
  std::string error;
  if (!mixer_->load(*cached, std::move(bytes), error))
    log::error("audio: cannot read the ", kindName(kind), " \"", name, "\" from memory: ", error);
  return cached;
}

std::filesystem::path Audio::findFile(const std::filesystem::path& folder, std::string_view name) const {
  std::error_code ec;
  std::filesystem::path exact = folder / std::string(name);
  if (exact.has_extension() && std::filesystem::is_regular_file(exact, ec)) return exact;
  for (const char* extension : {".wav", ".ogg"}) {
    std::filesystem::path candidate = folder / (std::string(name) + extension);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

AudioClipPtr audioClip(std::string_view reference) {
  if (reference.empty()) return nullptr;
  Engine* engine = Engine::current();
  if (Audio* audio = engine ? engine->get<Audio>() : nullptr) return audio->clip(reference);
  auto [kind, name] = splitReference(reference);
  return std::make_shared<AudioClip>(std::string(name), kind.value_or(AudioClip::Kind::Effect));
}

}  // namespace eng
