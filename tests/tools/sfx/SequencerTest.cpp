// Note text, the loop renderer and the game's songs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "tools/sfxgen/Levels.h"
#include "tools/sfxgen/Songs.h"
#include "tools/sfxgen/Wav.h"

using namespace sfxgen;

namespace {

// Pitches follow 440 * 2^(n/12) with n semitones from A4: C4 is nine below, which gives 261.626.
// The octave number goes with the letter, so "Cb4" is one semitone under C4 and sounds as B3,
// 246.942.
TEST(NoteHz, NamesMapToEqualTemperedPitches) {
  const std::pair<const char*, double> cases[] = {{"A4", 440},      {"C4", 261.626}, {"A#4", 466.164},
                                                  {"Bb4", 466.164}, {"C#5", 554.365}, {"A0", 27.5},
                                                  {"Cb4", 246.942}, {"E2", 82.407}};
  for (auto [name, hz] : cases) EXPECT_NEAR(noteHz(name), hz, 0.001) << name;
  // A name needs a capital letter from A to G and a single octave digit; "Cb" and "C#" fail
  // because the accidental is not followed by one.
  for (const char* bad : {"", "H4", "C", "C10", "Cb", "c4", "C#"}) EXPECT_THROW(noteHz(bad), std::invalid_argument) << bad;
}

// A beat is a quarter note, so length 4 gives 1, length 8 gives 0.5 and length 1 gives 4. A dot
// adds half again: "8." is 0.75. A rest has no pitches and a chord has one for each note.
struct ParseCase {
  const char* text;
  std::vector<double> beats;
  std::vector<std::size_t> voices;  // pitches per note
};

TEST(ParseNotes, ReadsLengthsRestsChordsAndRepeats) {
  // In the nested case the inner bracket doubles D4 and the outer one doubles the group of three,
  // giving six notes.
  const ParseCase cases[] = {
      {"C4 4, E4 8, G4 8.", {1, 0.5, 0.75}, {1, 1, 1}},
      {"R 2 | x 16", {2, 0.25}, {0, 1}},
      {"C4+E4+G4 1", {4}, {3}},
      {" [C4 8, [D4 16]2]2 ", {0.5, 0.25, 0.25, 0.5, 0.25, 0.25}, {1, 1, 1, 1, 1, 1}},
      {"A4 32, Bb3 4.", {0.125, 1.5}, {1, 1}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<Note> notes = parseNotes(c.text);
    // The loop indexes both lists together, so a wrong count has to stop the test here.
    ASSERT_EQ(notes.size(), c.beats.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_DOUBLE_EQ(notes[i].beats, c.beats[i]) << i;
      EXPECT_EQ(notes[i].pitches.size(), c.voices[i]) << i;
    }
  }
  // "x" counts as one voice, but its pitch is the marker kOwnPitch instead of a note's frequency.
  EXPECT_EQ(parseNotes("x 4")[0].pitches[0], kOwnPitch);
  EXPECT_NEAR(parseNotes("C4+G4 2")[0].pitches[1], 392.0, 0.01);
}

TEST(ParseNotes, RejectsMalformedText) {
  // Lengths that are not powers of two or go past 32 are refused, as are a bracket without a
  // positive repeat count, a trailing comma and notes with no comma between them.
  for (const char* bad : {"", "C4", "C4 3", "C4 64", "C4 0", "[C4 4", "C4 4]", "[C4 4]", "[C4 4]0", "H4 4",
                          "C4 4,", "C4 4 E4 4", "C4+ 4", "C48"})
    EXPECT_THROW(parseNotes(bad), std::invalid_argument) << '"' << bad << '"';
}

/// A two-second loop whose last note rings on past the end.
Song ringingLoop() {
  // Four beats at 120 a minute last 2 s. The rest takes three of them, so A4 is released exactly
  // at the end and its 0.4 s release has to wrap round to the start.
  Instrument bell{.tone = {.wave = Wave::Sine, .envelope = {0.01, 0.05, 0.8, 0.4}}};
  return {"ringing", 120, 1, 4, {{bell, "R 2., A4 4"}}};
}

TEST(RenderSong, IsExactlyOneLoopWithTheLastTailWrappedIntoTheStart) {
  Samples loop = renderSong(ringingLoop());
  ASSERT_EQ(loop.size(), 44100u);
  Levels levels = analyse(loop);
  EXPECT_NEAR(levels.peakDb, kMusicPeakDb, 0.01);
  // The track opens with a rest, so a sound in the first 2000 samples, about 90 ms, can come from
  // the wrapped tail alone.
  float earlyPeak = *std::max_element(loop.begin(), loop.begin() + 2000);
  EXPECT_GT(earlyPeak, 0.1) << "the release of the last note sounds at the start";
  EXPECT_LE(levels.seamJump, levels.maxStep * 1.01) << "the end joins the start like any two neighbours";
}

TEST(RenderSong, TheSameSongGivesTheSameBytes) {
  // Noise is the part most likely to differ between renders, so a noise track joins the sine.
  Instrument hat{.tone = {.wave = Wave::Noise, .startHz = kSampleRate, .envelope = {0.001, 0.03, 0, 0.01}}};
  Song song = ringingLoop();
  song.tracks.push_back({hat, "x 8"});
  EXPECT_EQ(encodeWav(renderSong(song)), encodeWav(renderSong(song)));
}

TEST(RenderSong, RejectsATrackThatDoesNotFitTheSong) {
  Song song = ringingLoop();
  song.tracks[0].notes = "C4 4., C4 4.";  // three beats in a four-beat song
  EXPECT_THROW(renderSong(song), std::invalid_argument);
  song.tracks[0].notes = "C4 8, C4 1";  // longer than the song
  EXPECT_THROW(renderSong(song), std::invalid_argument);
  // Two beats divide the four evenly, so the track is repeated to fill the song; the three beats
  // above do not.
  song.tracks[0].notes = "C4 2";  // twice
  EXPECT_NO_THROW(renderSong(song));
}

/// The largest step between neighbours within 200 samples of the seam, not counting the seam.
double stepsAroundSeam(const Samples& s) {
  double largest = 0;
  // Starting at 1 leaves out the step from the last sample to the first, which is the one being
  // judged. The loop needs at least 200 samples.
  for (std::size_t i = 1; i < 200; ++i) {
    largest = std::max(largest, static_cast<double>(std::abs(s[i] - s[i - 1])));
    largest = std::max(largest, static_cast<double>(std::abs(s[s.size() - i] - s[s.size() - i - 1])));
  }
  return largest;
}

TEST(Songs, EachIsAQuietSeamlessLoopOfSixteenToThirtyTwoSeconds) {
  std::set<std::string> names;
  std::size_t bytes = 0;
  for (const Song& song : songCatalogue()) {
    SCOPED_TRACE(song.name);
    names.insert(song.name);
    Samples loop = renderSong(song);
    Levels levels = analyse(loop);
    EXPECT_GE(duration(loop), 16.0);
    EXPECT_LE(duration(loop), 32.0);
    EXPECT_NEAR(levels.peakDb, kMusicPeakDb, 0.01);
    EXPECT_LT(std::abs(levels.mean), 1e-4) << "no DC offset";
    // Comparing with the steps near the seam is stricter than using the whole loop, where a sharp
    // drum hit elsewhere could hide a click.
    EXPECT_LE(levels.seamJump, stepsAroundSeam(loop)) << "no click where the loop restarts";
    bytes += encodeWav(loop).size();
  }
  EXPECT_EQ(names, (std::set<std::string>{"hub", "stage1", "stage2", "stage3"}));
  // At 44100 bytes a second this allows about 90 s of music for the songs together.
  EXPECT_LT(bytes, 4'000'000u);
}

}  // namespace
