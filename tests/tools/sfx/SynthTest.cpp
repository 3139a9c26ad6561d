// Oscillators, envelopes, slides and the filter, checked by measuring what they render.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/sfxgen/Levels.h"
#include "tools/sfxgen/Synth.h"

using namespace sfxgen;

namespace {

/// Rising zero crossings between two times: the pitch in Hz over a window of one second.
int risingCrossings(const Samples& s, double from, double to) {
  int count = 0;
  // Starts one past the first sample so that s[i - 1] stays inside the window. The count is the
  // frequency times the window's length: 441 Hz from 0.1 to 0.9 s gives about 353. The window must
  // not reach past the end of the samples.
  for (std::size_t i = sampleCount(from) + 1; i < sampleCount(to); ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++count;
  return count;
}

// The average jump between neighbours grows with the high frequencies in a sound, which makes it a
// simple measure of brightness. It needs at least two samples.
double meanStep(const Samples& s) {
  double sum = 0;
  for (std::size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]);
  return sum / static_cast<double>(s.size() - 1);
}

// With sustain at 1 the level stays flat between two 10 ms ramps, so what is measured comes from
// the wave itself.
Tone steady(Wave wave, double hz) { return {.wave = wave, .startHz = hz, .envelope = {0.01, 0.01, 1, 0.01}}; }

struct LevelCase {
  double t, gate, expected;
};

TEST(Envelope, FollowsAttackDecaySustainAndRelease) {
  Envelope env{0.01, 0.1, 0.5, 0.2};
  // The release falls along a square, not a line: halfway through it, at 1.1, the level is 0.5 *
  // 0.5^2 = 0.125. A gate of 0.002 closes at a level of 0.2, and halfway through that release 0.2
  // * 0.25 leaves 0.05.
  const LevelCase cases[] = {
      {0, 1, 0},       {0.005, 1, 0.5},   {0.01, 1, 1},  {0.11, 1, 0.5}, {0.6, 1, 0.5},
      {1.1, 1, 0.125}, {1.2, 1, 0},       {3, 1, 0},
      // A gate closing during the attack releases from the level reached, without a jump.
      {0.002, 0.002, 0.2}, {0.102, 0.002, 0.05}};
  for (const LevelCase& c : cases)
    EXPECT_NEAR(env.level(c.t, c.gate), c.expected, 1e-9) << "t " << c.t << " gate " << c.gate;
  EXPECT_DOUBLE_EQ(env.end(1), 1.2);
}

TEST(Tone, StartsAndEndsSilentEvenWithZeroRamps) {
  Tone tone = steady(Wave::Square, 440);
  // A square wave jumps straight to full level, so with zero ramps the renderer has to put in
  // short ones of its own.
  tone.envelope = {0, 0, 1, 0};
  Samples s = renderTone(tone, 0.1, 1);
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_EQ(s.back(), 0.0f);
  EXPECT_LT(std::abs(s[1]), 0.05) << "the attack ramps in instead of clicking";
  EXPECT_LT(std::abs(s[s.size() - 2]), 0.05) << "the release ramps out";
}

TEST(Tone, EveryPitchedWaveSoundsAtItsFrequency) {
  for (Wave wave : {Wave::Square, Wave::Triangle, Wave::Saw, Wave::Sine}) {
    // At 22050 Hz a 441 Hz cycle is exactly 50 samples long.
    Samples s = renderTone(steady(wave, 441), 1.0, 1);
    EXPECT_NEAR(risingCrossings(s, 0.1, 0.9), 441 * 0.8, 2) << "wave " << static_cast<int>(wave);
  }
}

TEST(Tone, PitchSlidesExponentially) {
  Tone tone = steady(Wave::Sine, 200);
  tone.endHz = 800;
  tone.slideTime = 1.0;
  Samples s = renderTone(tone, 1.0, 1);
  // The pitch is 200 * 4^t, so the expected counts are its integral over each window: 21.5 cycles
  // in the first tenth of a second, 40 around the 400 Hz middle and 74.7 in the last tenth.
  EXPECT_NEAR(risingCrossings(s, 0.0, 0.1), 21.5, 2);
  EXPECT_NEAR(risingCrossings(s, 0.45, 0.55), 40, 2) << "the middle of the slide is the geometric mean";
  EXPECT_NEAR(risingCrossings(s, 0.9, 1.0), 74.7, 2);
}

TEST(Tone, NarrowSquaresCarryNoOffset) {
  Tone tone = steady(Wave::Square, 300);
  // A plain square between -1 and 1 that is high for an eighth of the time would average -0.75, so
  // the offset has to be taken out.
  tone.duty = 0.125;
  EXPECT_NEAR(analyse(renderTone(tone, 1.0, 1)).mean, 0, 0.005);
}

TEST(Tone, LowPassTakesTheEdgeOffNoise) {
  Tone open = steady(Wave::Noise, kSampleRate);
  Tone filtered = open;
  filtered.cutoffHz = 500;
  EXPECT_LT(meanStep(renderTone(filtered, 0.5, 1)), 0.2 * meanStep(renderTone(open, 0.5, 1)));
}

TEST(Tone, NoiseDependsOnlyOnTheSeed) {
  Tone noise = steady(Wave::Noise, 8000);
  EXPECT_EQ(renderTone(noise, 0.2, 7), renderTone(noise, 0.2, 7));
  EXPECT_NE(renderTone(noise, 0.2, 7), renderTone(noise, 0.2, 8));
}

TEST(MixInto, WrapsPastTheEndOrCutsOff) {
  Samples wrapped(4, 0.0f), cut(4, 0.0f);
  // From index 2 the values 1 and 2 fill the last two places; the 3 would land on index 4, which
  // wraps to 0 or is dropped.
  mixInto(wrapped, {1, 2, 3}, 2, true);
  mixInto(cut, {1, 2, 3}, 2, false);
  EXPECT_EQ(wrapped, (Samples{3, 0, 1, 2}));
  EXPECT_EQ(cut, (Samples{0, 0, 1, 2}));
}

TEST(Levels, NormalisingSetsThePeakAndLeavesSilenceAlone) {
  // The peak is the largest magnitude, here the -2, so negative samples count as well.
  Samples loud{0.5f, -2.0f, 1.0f};
  normalisePeak(loud, -6);
  EXPECT_NEAR(analyse(loud).peakDb, -6, 1e-4);
  EXPECT_NEAR(loud[0] / loud[1], -0.25, 1e-6) << "the shape is kept";
  // Silence has no peak to scale from, and a gain computed from zero would not be finite.
  Samples silence(10, 0.0f);
  normalisePeak(silence, -3);
  EXPECT_EQ(silence, Samples(10, 0.0f));
}

}  // namespace
