/*
 * Checks how the sound player gathers requested clips and starts them together once a period, each
 * clip once, and how its music reacts to clip changes and to the settings. The tests queue clips,
 * let about 0.1 s pass and compare the effect source's running counters before and after. The
 * stage scene supplies the player, the settings and the music that is already playing.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/ui/GameSetting.h"
#include "game/ui/SoundPlayer.h"
#include "tests/support/TestGame.h"

namespace {

class SoundPlayerTest : public ::testing::Test {
 protected:
  SoundPlayerTest() {
    game.openScene("inGame");
    game.step(5);  // the stage and its music are in
    sound = game::SoundPlayer::Instance(game.engine());
    coin = eng::audioClip("sounds/coin");
    hit = eng::audioClip("sounds/hit");
  }
  const eng::EffectSource& effects() { return sound->Effect_audioSource; }
  /// Steps until the next period has played; answers how many one-shots it started.
  int nextPeriod() {
    const int before = effects().oneShotsRequested();
    game.stepSeconds(0.1 + 1.0 / 60);
    return effects().oneShotsRequested() - before;
  }

  eng::testing::TestGame game;
  game::SoundPlayer* sound = nullptr;
  eng::AudioClipPtr coin, hit;
};

TEST_F(SoundPlayerTest, AClipAskedForManyTimesInOnePeriodSoundsOnce) {
  // Plays out whatever the scene itself has queued and starts the test just after a period's end,
  // so that the ten requests fall into one period.
  nextPeriod();
  for (int i = 0; i < 10; ++i) sound->AddQueue(coin);
  EXPECT_EQ(nextPeriod(), 1);
  // The period before emptied the queue, so nothing is left to start again.
  EXPECT_EQ(nextPeriod(), 0);
}

TEST_F(SoundPlayerTest, DifferentClipsOfAPeriodStartInTheSameFrame) {
  nextPeriod();
  sound->AddQueue(coin);
  sound->AddQueue(nullptr);  // ignored
  game.step();
  sound->AddQueue(hit);
  // Steps one frame at a time and keeps the count of the first frame that starts anything, so 2
  // means both clips began in that very frame. Twelve frames are 0.2 s, enough to reach the end of
  // a 0.1 s period.
  int started = 0;
  for (int frame = 0; frame < 12 && started == 0; ++frame) {
    const int before = effects().oneShotsRequested();
    game.step();
    started = effects().oneShotsRequested() - before;
  }
  EXPECT_EQ(started, 2);
  EXPECT_EQ(effects().lastClip(), hit) << "played in the order first asked for";
}

TEST_F(SoundPlayerTest, ASecondPlayerInTheSceneRemovesItself) {
  // The reference turns empty once the component is destroyed, which the step below gives it time
  // for.
  eng::Ref<game::SoundPlayer> second = game.engine().createObject("late")->addComponent<game::SoundPlayer>();
  game.step();
  EXPECT_FALSE(second);
  EXPECT_EQ(game::SoundPlayer::Instance(game.engine()), sound);
}

TEST_F(SoundPlayerTest, WithEffectsOffTheQueueIsConsumedSilently) {
  game::GameSetting::Instance(game.engine())->SwitchSEactive();
  sound->AddQueue(coin);
  nextPeriod();
  EXPECT_TRUE(effects().mute());
  // Taken after the muted period, so the checks below show that neither a new request nor a late
  // playback follows when effects come back on.
  const int played = effects().oneShotsPlayed();
  game::GameSetting::Instance(game.engine())->SwitchSEactive();
  EXPECT_EQ(nextPeriod(), 0) << "switching effects back on replays nothing";
  EXPECT_FALSE(effects().mute());
  EXPECT_EQ(effects().oneShotsPlayed(), played);
}

TEST_F(SoundPlayerTest, MusicChangesOnlyForAnotherClipAndMutesWithTheSetting) {
  const eng::MusicSource& music = sound->Music_audioSource;
  ASSERT_TRUE(music.currentClip()) << "the stage's music plays";
  const int starts = music.playCount();
  // Asking for the clip that is already playing must not restart it, so the play count stays. The
  // other clip below raises it by exactly one.
  sound->PlayMusic(music.currentClip());
  EXPECT_EQ(music.playCount(), starts);
  eng::AudioClipPtr other = eng::audioClip("music/hub");
  sound->PlayMusic(other);
  EXPECT_EQ(music.playCount(), starts + 1);
  EXPECT_EQ(music.currentClip(), other);
  game::GameSetting::Instance(game.engine())->SwitchBGMactive();
  game.step();
  EXPECT_TRUE(music.mute());
  EXPECT_TRUE(music.isPlaying()) << "muted music plays on silently";
  game::GameSetting::Instance(game.engine())->SwitchBGMactive();
  game.step();
  EXPECT_FALSE(music.mute());
}

}  // namespace
