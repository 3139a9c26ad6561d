/*
 * Hands one-shots to the mixer and notes which channel got which clip, so muting can halt them
 * without cutting a different clip that has since taken a channel.
 */
#include "engine/audio/EffectSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace eng {

EffectSource::EffectSource(Audio* audio) {
  if (audio != nullptr) mixer_ = audio->mixer();
}

void EffectSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) return;
  ++requested_;
  last_ = clip;
  if (mute_) return;
  ++played_;
  auto mixer = mixer_.lock();
  if (!mixer) return;
  // Ended or replaced effects are dropped before each new one, which keeps the list short.
  std::erase_if(sounding_, [&](const auto& s) { return !mixer->effectPlaying(s.first, *s.second); });
  int channel = mixer->playEffect(*clip, volume_ * volumeScale);
  if (channel >= 0) sounding_.emplace_back(channel, clip);
}

void EffectSource::setMute(bool mute) {
  mute_ = mute;
  if (!mute) return;
  if (auto mixer = mixer_.lock())
    for (const auto& [channel, clip] : sounding_) mixer->stopEffect(channel, *clip);
  sounding_.clear();
}

}  // namespace eng
