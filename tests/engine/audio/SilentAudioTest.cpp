// Headless audio: nothing sounds, every call works, and what was asked is kept.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "WavBytes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipField.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using namespace eng;
using namespace eng::testing;

namespace {

// The files hold plain text, which is enough because a silent system checks that a file exists and
// does not decode it. Lookups here therefore test names and folders, not sound data.
class SilentAudio : public ::testing::Test {
 protected:
  SilentAudio() {
    std::filesystem::create_directories(dir.path() / "sounds");
    std::filesystem::create_directories(dir.path() / "music");
    std::ofstream(dir.path() / "sounds" / "coin.wav") << "not really a wav";
    std::ofstream(dir.path() / "music" / "forest.ogg") << "not really an ogg";
    AudioConfig config;
    config.soundsFolder = dir.path() / "sounds";
    config.musicFolder = dir.path() / "music";
    // The engine owns the system; the fixture keeps a plain pointer that is valid for as long as
    // the engine member.
    audio = &engine.addSystem(std::make_unique<Audio>(engine, config));
  }

  TempDir dir{"orbit-audio"};
  log::Capture logged;  // from before the audio system starts
  Engine engine;        // headless
  Audio* audio = nullptr;
};

TEST_F(SilentAudio, SaysSoOnceAndFindsClipsByName) {
  EXPECT_TRUE(audio->silent());
  EXPECT_EQ(logged.count("audio:"), 1u) << "one line when it starts";

  AudioClipPtr coin = audio->effect("coin");
  EXPECT_EQ(coin->name(), "coin");
  EXPECT_EQ(coin->kind(), AudioClip::Kind::Effect);
  EXPECT_TRUE(coin->isNull()) << "silent clips hold no sound";
  // Equality compares pointers, so this shows that the second lookup returns the same object and
  // not an equal copy.
  EXPECT_EQ(audio->effect("coin"), coin) << "cached by name";
  // A folder prefix picks the kind of clip, and a bare name is resolved by where its file is
  // found: coin among the sounds, forest among the music.
  EXPECT_EQ(audio->clip("sounds/coin"), coin);
  EXPECT_EQ(audio->clip("coin"), coin);
  EXPECT_EQ(audio->clip("forest")->kind(), AudioClip::Kind::Music)
      << "a bare name found only among the music";
  EXPECT_EQ(audio->clip("music/forest"), audio->music("forest"));
  EXPECT_EQ(logged.count("audio:"), 1u) << "files that exist are not reported";
}

TEST_F(SilentAudio, MissingFileIsOneLogLineAndANullClip) {
  AudioClipPtr gone = audio->effect("thunder");
  // A missing file gives a real clip object without sound, so callers can use the result without a
  // null check.
  ASSERT_TRUE(gone);
  EXPECT_TRUE(gone->isNull());
  EXPECT_EQ(logged.count("\"thunder\""), 1u);
  EXPECT_EQ(audio->effect("thunder"), gone);
  EXPECT_EQ(logged.count("\"thunder\""), 1u) << "reported once";

  EffectSource effects(audio);
  effects.playOneShot(gone);  // plays silence
  EXPECT_EQ(effects.oneShotsRequested(), 1);
}

TEST_F(SilentAudio, EffectSourceCountsRequestsAndMute) {
  EffectSource effects(audio);
  AudioClipPtr beep = audio->effectFromMemory("beep", toneWav());
  effects.playOneShot(beep);
  effects.playOneShot(nullptr);  // no clip: nothing asked
  effects.setMute(true);
  effects.playOneShot(beep, 0.5f);
  EXPECT_TRUE(effects.mute());
  // Requests count each call that has a clip, muted or not: beep, then the muted beep, makes 2.
  // The null call adds nothing, and only the first beep counts as played.
  EXPECT_EQ(effects.oneShotsRequested(), 2);
  EXPECT_EQ(effects.oneShotsPlayed(), 1) << "muted one-shots are not heard";
  EXPECT_EQ(effects.lastClip(), beep);
}

TEST_F(SilentAudio, MusicSourceKeepsItsClipThroughMuteAndStop) {
  MusicSource music(audio);
  AudioClipPtr forest = audio->music("forest");
  EXPECT_EQ(music.currentClip(), nullptr);
  music.play(forest);
  music.setMute(true);
  EXPECT_TRUE(music.isPlaying()) << "muted music goes on";
  EXPECT_EQ(music.currentClip(), forest);
  music.setMute(false);
  music.stop();
  EXPECT_FALSE(music.isPlaying());
  // Stopping ends playback but keeps the clip; only playing a null clip, as below, clears it.
  EXPECT_EQ(music.currentClip(), forest);
  music.play(forest);
  // Both plays of the same clip count, since the stop in between makes the second a new start.
  EXPECT_EQ(music.playCount(), 2);
  music.play(nullptr);
  EXPECT_EQ(music.currentClip(), nullptr);
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(SilentAudio, PausingFollowsTheEngine) {
  engine.setPaused(true);
  EXPECT_TRUE(audio->paused());
  engine.setPaused(false);
  EXPECT_FALSE(audio->paused());
}

TEST_F(SilentAudio, ClipFieldsNameTheirClip) {
  BindContext context;
  AudioClipPtr field;
  ASSERT_TRUE(FieldCodec<AudioClipPtr>::read(Value::string("coin"), field, context));
  EXPECT_EQ(field, audio->effect("coin"));
  // A null value is a valid way to say "no clip": the read succeeds and clears the clip set above.
  // A number is a wrong type, and the read reports failure.
  ASSERT_TRUE(FieldCodec<AudioClipPtr>::read(Value(), field, context));
  EXPECT_EQ(field, nullptr);
  EXPECT_FALSE(FieldCodec<AudioClipPtr>::read(Value::integer(3), field, context));
}

TEST(AudioWithoutSystem, SourcesAndClipsStillWork) {
  EffectSource effects;
  MusicSource music;
  // The prefix alone decides the kind and is dropped from the name, since there is no folder to
  // search.
  AudioClipPtr clip = audioClip("music/forest");  // no engine, no audio system
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "forest");
  EXPECT_EQ(clip->kind(), AudioClip::Kind::Music);
  EXPECT_EQ(audioClip(""), nullptr);
  effects.playOneShot(clip);
  music.play(clip);
  // A source with no audio system behind it keeps the same counts as one on a silent system.
  EXPECT_EQ(effects.oneShotsPlayed(), 1);
  EXPECT_EQ(music.currentClip(), clip);
}

}  // namespace
