/*
 * Gathers requested clips in queue_, and when the period runs out moves them without duplicates
 * into playlist_, plays that list and empties it. update() follows the mute switches first, so
 * clips played in the same frame already obey them, and OrganizeQueue() has to precede
 * PlaySounds().
 */
#include "game/ui/SoundPlayer.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "game/ui/GameSetting.h"

namespace game {

void SoundPlayer::awake() {
  if (!CheckInstance()) return;
  eng::Audio* audio = engine().get<eng::Audio>();
  Effect_audioSource = eng::EffectSource(audio);
  Music_audioSource = eng::MusicSource(audio);
  Effect_audioSource.setVolume(effectVolume);
  Music_audioSource.setVolume(musicVolume);
  Music_audioSource.setLoop(musicLoop);
}

void SoundPlayer::update() {
  FollowSettings();
  untilNextPeriod_ -= engine().time().deltaTime();
  if (untilNextPeriod_ < 0) {
    OrganizeQueue();
    PlaySounds();
    // The wait restarts at the full period and drops the overshoot: at 0.03 s a frame, sounds go
    // out on every fourth frame, 0.12 s apart.
    untilNextPeriod_ = period_;
  }
}

void SoundPlayer::FollowSettings() {
  GameSetting* setting = GameSetting::Instance(engine());
  if (!setting) return;
  if (Effect_audioSource.mute() != !setting->GetSEactive()) Effect_audioSource.setMute(!setting->GetSEactive());
  if (Music_audioSource.mute() != !setting->GetBGMactive()) Music_audioSource.setMute(!setting->GetBGMactive());
}

void SoundPlayer::AddQueue(const eng::AudioClipPtr& audioClip) {
  if (audioClip) queue_.push_back(audioClip);
}

void SoundPlayer::PlayMusic(const eng::AudioClipPtr& clip) {
  // Asking for the clip already current does not restart it.
  if (clip != Music_audioSource.currentClip()) Music_audioSource.play(clip);
}

void SoundPlayer::OrganizeQueue() {
  for (auto& clip : queue_) {
    if (std::find(playlist_.begin(), playlist_.end(), clip) == playlist_.end()) playlist_.push_back(std::move(clip));
  }
  queue_ = {};
}

void SoundPlayer::PlaySounds() {
  for (const auto& clip : playlist_) Effect_audioSource.playOneShot(clip);
  playlist_ = {};
}

}  // namespace game
