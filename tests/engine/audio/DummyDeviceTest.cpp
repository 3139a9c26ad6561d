// Real SDL_mixer output on SDL's dummy audio driver.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "WavBytes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using namespace eng;
using namespace eng::testing;

namespace {

// Turns headless off so that Audio tries to open a real output device; a default-configured engine
// is headless and stays silent.
EngineConfig withSound() {
  EngineConfig config;
  config.headless = false;
  return config;
}

// Each test gets its own engine, Audio and clips, so no channel is busy at the start and the tests
// can compare Mix_Playing(-1) with absolute counts.
class DummyDevice : public ::testing::Test {
 protected:
  // The engine and audio members are built before SetUp runs, so the driver hint has to be in
  // place earlier; this hook runs once, ahead of the first fixture object.
  static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
  void SetUp() override {
    ASSERT_FALSE(audio.silent()) << "the dummy driver opens";
    tone = audio.effectFromMemory("tone", toneWav());
    song = audio.musicFromMemory("song", toneWav(2.0));
  }

  // Declaration order matters: audio is a reference into a system the engine owns, so the engine
  // must be built first. Destruction runs in reverse, which releases the clip pointers before the
  // engine goes.
  Engine engine{withSound()};
  Audio& audio = engine.addSystem(std::make_unique<Audio>(engine));
  AudioClipPtr tone, song;
};

TEST_F(DummyDevice, OneShotsOverlapAndMuteSilencesThem) {
  ASSERT_FALSE(tone->isNull());
  EffectSource effects(&audio);
  effects.playOneShot(tone);
  effects.playOneShot(tone);
  // Channel -1 asks for the number of channels playing, not for one channel. The tone lasts half a
  // second, so both are still sounding here.
  EXPECT_EQ(Mix_Playing(-1), 2) << "one-shots overlap on channels of their own";
  effects.setMute(true);
  // A channel turned down to volume zero would still count as playing, so 0 means that muting
  // effects halts their channels.
  EXPECT_EQ(Mix_Playing(-1), 0);
  effects.playOneShot(tone);
  EXPECT_EQ(Mix_Playing(-1), 0);
  effects.setMute(false);
  EXPECT_EQ(Mix_Playing(-1), 0) << "unmuting replays nothing";
}

TEST_F(DummyDevice, AllChannelsBusyTakesTheOldest) {
  EffectSource effects(&audio);
  // The first 16 requests fill the mixer's channels, and the last four each have to take over a
  // busy one. The playing count therefore stays at 16 while the source counts 16 + 4 = 20 started
  // one-shots.
  for (int i = 0; i < 20; ++i) effects.playOneShot(tone);
  EXPECT_EQ(Mix_Playing(-1), 16);
  EXPECT_EQ(effects.oneShotsPlayed(), 20);
}

TEST_F(DummyDevice, MutedMusicKeepsPlayingSilently) {
  ASSERT_FALSE(song->isNull());
  MusicSource music(&audio);
  music.setVolume(0.5f);
  music.play(song);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Passing -1 reads the volume without changing it. MIX_MAX_VOLUME is 128, so a volume of 0.5
  // gives 64.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  music.setMute(true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Music is muted through its volume while the stream runs on, unlike effects, which are halted.
  // Unmuting then restores the volume that was set before, not full volume.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  music.setMute(false);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  music.stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(DummyDevice, OnlyTheLatestMusicSourceControlsTheMusic) {
  auto first = std::make_unique<MusicSource>(&audio);
  MusicSource second(&audio);
  first->play(song);
  // The mixer has a single music stream, so this play takes it over from the first source.
  second.play(audio.musicFromMemory("other", toneWav(1.0, 22050, 660)));
  // The first source has lost the stream, so its mute and stop must leave the mixer alone;
  // otherwise the second source's music would go quiet or end.
  first->setMute(true);
  first->stop();
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  // Destroying a source that no longer controls the stream must not stop what another one is
  // playing.
  first.reset();
  EXPECT_EQ(Mix_PlayingMusic(), 1);

  // Control is tied to the source object, so a move has to hand it over along with the clip; if it
  // stayed with the old object, the mute below would not reach the mixer.
  MusicSource moved = std::move(second);
  EXPECT_EQ(moved.currentClip()->name(), "other");
  moved.setMute(true);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "a moved source keeps control";
}

TEST_F(DummyDevice, PauseHoldsChannelsAndMusic) {
  EffectSource effects(&audio);
  MusicSource music(&audio);
  effects.playOneShot(tone);
  music.play(song);
  engine.setPaused(true);
  // This counts paused channels, so the 1 is the single one-shot started above; Mix_PausedMusic is
  // a plain yes or no.
  EXPECT_EQ(Mix_Paused(-1), 1);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  engine.setPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(DummyDevice, UnreadableBytesAreALoggedNullClip) {
  log::Capture logged;
  // Four bytes cannot even hold a WAV header. The result is still a clip object that can be
  // dereferenced and handed to a source; only its sound is absent.
  AudioClipPtr broken = audio.effectFromMemory("broken", {1, 2, 3, 4});
  EXPECT_TRUE(broken->isNull());
  EXPECT_TRUE(logged.contains("\"broken\""));
  EffectSource effects(&audio);
  effects.playOneShot(broken);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(DummyDeviceFiles, EffectsAndMusicAreReadByTheirContentNotTheirExtension) {
  // There is no fixture here, so the test sets the hint itself, before its Audio is built.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  TempDir dir("orbit-audio");
  for (const char* name : {"song.ogg", "blip.ogg"}) {
    std::vector<std::uint8_t> wav = toneWav(1.0);
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // Audio looks for the file.
    std::ofstream(dir.path() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  Engine engine{withSound()};
  Audio& audio = engine.addSystem(std::make_unique<Audio>(engine, AudioConfig{dir.path(), dir.path()}));
  ASSERT_FALSE(audio.silent());
  // Capturing starts after Audio is up, so the empty check at the end covers just loading and
  // playing.
  log::Capture logged;
  AudioClipPtr song = audio.music("song"), blip = audio.effect("blip");
  EXPECT_FALSE(song->isNull()) << "a WAV named .ogg is music all the same";
  EXPECT_FALSE(blip->isNull());
  MusicSource music(&audio);
  music.play(song);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EffectSource effects(&audio);
  effects.playOneShot(blip);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(logged.lines().empty());
}

// The shipped loops, read from the source tree's assets (the tests' working directory).
TEST(DummyDeviceFiles, ShippedMusicIsOggVorbisThatPlaysInALoop) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const std::filesystem::path folder = "assets/music";
  Engine engine{withSound()};
  Audio& audio = engine.addSystem(std::make_unique<Audio>(engine, AudioConfig{"assets/sounds", folder}));
  ASSERT_FALSE(audio.silent());
  log::Capture logged;
  int loops = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().stem().string();
    EXPECT_EQ(entry.path().extension(), ".ogg") << name;
    char magic[4] = {};
    // The zeroed buffer means that a file shorter than four bytes fails the comparison instead of
    // matching leftover memory.
    std::ifstream(entry.path(), std::ios::binary).read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), "OggS") << name;
    AudioClipPtr clip = audio.music(name);
    ASSERT_FALSE(clip->isNull()) << name;
    // The source lives for one pass, so each track is started by a fresh one.
    MusicSource music(&audio);
    music.play(clip);
    // A null argument asks for the type of the music now playing, which shows what the decoder
    // found in the file and not what the extension says.
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_OGG) << name;
    EXPECT_EQ(Mix_PlayingMusic(), 1) << name;
    ++loops;
  }
  // A lower bound lets tracks be added freely, and it also fails on an empty folder, where the
  // loop above would check nothing.
  EXPECT_GE(loops, 4) << "the hub and the three stage looks";
  EXPECT_TRUE(logged.lines().empty());
}

TEST(DummyDeviceFiles, MissingMusicIsOneLineAndPlaysNothing) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  TempDir dir("orbit-audio");
  Engine engine{withSound()};
  Audio& audio = engine.addSystem(std::make_unique<Audio>(engine, AudioConfig{dir.path(), dir.path()}));
  ASSERT_FALSE(audio.silent());
  log::Capture logged;
  AudioClipPtr clip = audio.music("nowhere");
  EXPECT_TRUE(clip->isNull());
  MusicSource music(&audio);
  music.play(clip);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(logged.count("\"nowhere\""), 1u);
  // The failed lookup is remembered under its name, so the count stays at one.
  audio.music("nowhere");
  EXPECT_EQ(logged.count("\"nowhere\""), 1u) << "asked again, it is not looked for again";
}

TEST(NoAudioDevice, RunsSilentAfterOneLine) {
  // Override priority is needed so that an SDL_AUDIODRIVER environment variable cannot win over
  // the hint.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  log::Capture logged;
  {
    Engine engine{withSound()};
    Audio& audio = engine.addSystem(std::make_unique<Audio>(engine));
    EXPECT_TRUE(audio.silent());
    EffectSource effects(&audio);
    MusicSource music(&audio);
    AudioClipPtr tone = audio.effectFromMemory("tone", toneWav());
    effects.playOneShot(tone);
    music.play(audio.musicFromMemory("song", toneWav()));
    engine.setPaused(true);
    // Without a device the bookkeeping still runs: an unmuted one-shot counts as played.
    EXPECT_EQ(effects.oneShotsPlayed(), 1);
    EXPECT_EQ(music.currentClip()->name(), "song");
  }
  // The override would otherwise stay in force and make the plain SDL_SetHint calls of later tests
  // fail.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  EXPECT_EQ(logged.lines().size(), 1u) << "one line, not one per call";
  EXPECT_TRUE(logged.contains("running silent"));
}

TEST(DummyDeviceLifetime, SourcesOutlivingTheAudioSystemFallSilent) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  // Declared outside the block so that the sources and the clip outlive the engine and its Audio.
  EffectSource effects;
  MusicSource music;
  AudioClipPtr tone;
  {
    Engine engine{withSound()};
    Audio& audio = engine.addSystem(std::make_unique<Audio>(engine));
    tone = audio.effectFromMemory("tone", toneWav());
    effects = EffectSource(&audio);
    music = MusicSource(&audio);
    music.play(audio.musicFromMemory("song", toneWav()));
  }
  // The shared pointer still holds the clip object, but the clip has become a null clip, so using
  // it below is a silent call and not a use of freed sound.
  EXPECT_TRUE(tone->isNull()) << "its sound was freed with the mixer";
  effects.playOneShot(tone);
  music.stop();
  music.play(tone);
  EXPECT_EQ(effects.oneShotsRequested(), 1);
}

}  // namespace
