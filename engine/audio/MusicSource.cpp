/*
 * Keeps the music's state here and forwards it to the mixer while that still exists. The owner
 * number sent with each call lets the mixer ignore volume and stop calls from a source whose music
 * was replaced.
 */
#include "engine/audio/MusicSource.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace eng {

MusicSource::MusicSource(Audio* audio) {
  if (audio == nullptr) return;
  mixer_ = audio->mixer();
  owner_ = audio->mixer()->newMusicOwner();
}

MusicSource::MusicSource(MusicSource&& other) noexcept { *this = std::move(other); }

MusicSource& MusicSource::operator=(MusicSource&& other) noexcept {
  if (this == &other) return *this;
  // Stops this object's old music while owner_ still names it. The number then moves over with the
  // clip, so the other's music plays on under this object.
  stop();
  mixer_ = std::move(other.mixer_);
  owner_ = std::exchange(other.owner_, 0);
  clip_ = std::move(other.clip_);
  playing_ = std::exchange(other.playing_, false);
  mute_ = other.mute_;
  loop_ = other.loop_;
  volume_ = other.volume_;
  starts_ = other.starts_;
  return *this;
}

MusicSource::~MusicSource() { stop(); }

void MusicSource::play(const AudioClipPtr& clip) {
  if (!clip) {
    stop();
    clip_ = nullptr;
    return;
  }
  clip_ = clip;
  playing_ = true;
  ++starts_;
  if (auto mixer = mixer_.lock()) mixer->playMusic(owner_, *clip, loop_, audibleVolume());
}

void MusicSource::stop() {
  playing_ = false;
  if (auto mixer = mixer_.lock()) mixer->stopMusic(owner_);
}

void MusicSource::setMute(bool mute) {
  mute_ = mute;
  if (auto mixer = mixer_.lock()) mixer->setMusicVolume(owner_, audibleVolume());
}

void MusicSource::setVolume(float volume) {
  volume_ = volume;
  if (auto mixer = mixer_.lock()) mixer->setMusicVolume(owner_, audibleVolume());
}

}  // namespace eng
