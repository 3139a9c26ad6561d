// The game's effects as rendered: the full set, levels, silent ends, lengths and repeatability.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/Levels.h"
#include "tools/sfxgen/Wav.h"

using namespace sfxgen;

namespace {

double rmsOfLast(const Samples& s, double seconds) {
  // Clamping n to the size keeps the start index from wrapping below zero for a short sound. The
  // samples must not be empty, since n is also the divisor.
  std::size_t n = std::min(s.size(), sampleCount(seconds));
  double squares = 0;
  for (std::size_t i = s.size() - n; i < s.size(); ++i) squares += s[i] * s[i];
  return std::sqrt(squares / static_cast<double>(n));
}

TEST(Effects, TheCatalogueHasEveryEffectOnce) {
  // A multiset keeps duplicates, so an effect listed twice fails the comparison; a set would hide
  // it.
  std::multiset<std::string> names;
  for (const Effect& e : effectCatalogue()) names.insert(e.name);
  EXPECT_EQ(names, (std::multiset<std::string>{"hit", "swing", "coin", "pickup", "heal", "splash",
                                               "explosion", "zap", "summon", "sign_open", "balloon_pop", "purchase",
                                               "sword_swish", "axe_chop", "shield_open",
                                               "bullet_cut", "weapon_pickup", "bow_twang", "gun_bang",
                                               "scatter_blast", "water_gulp", "ember_whoosh", "fly_buzz", "magic_zap",
                                               "squelch", "croak", "grunt", "crunch", "jewel_pickup", "jewel_loss"}));
}

TEST(Effects, EachIsShortPeaksBelowFullScaleAndEndsInSilence) {
  for (const Effect& effect : effectCatalogue()) {
    SCOPED_TRACE(effect.name);
    Samples s = renderEffect(effect);
    EXPECT_NEAR(analyse(s).peakDb, kEffectPeakDb, 0.01);
    EXPECT_LT(duration(s), effect.name == "explosion" ? 1.5 : 0.6);
    // A sound that starts or stops away from zero clicks, so both ends must be exactly zero.
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    EXPECT_LT(rmsOfLast(s, 0.005), 0.01) << "the envelopes have faded out";
  }
}

// Rendering twice catches random state carried over from one render to the next.
TEST(Effects, TheSameParametersGiveTheSameBytes) {
  for (const Effect& effect : effectCatalogue())
    EXPECT_EQ(encodeWav(renderEffect(effect)), encodeWav(renderEffect(effect))) << effect.name;
}

TEST(Effects, ALayerStartsAfterItsDelay) {
  Effect late{"late", {{.tone = {.wave = Wave::Sine, .startHz = 500, .envelope = {0.005, 0.05, 0.5, 0.05}}, .gate = 0.1, .delay = 0.1}}};
  Samples s = renderEffect(late);
  std::size_t start = sampleCount(0.1);
  // The sample at the delay itself is still zero because the attack rises from nothing, hence the
  // inclusive bound.
  for (std::size_t i = 0; i <= start; ++i) ASSERT_EQ(s[i], 0.0f) << i;
  // Twenty samples at 22050 Hz are 0.9 ms, just short of half a cycle at 500 Hz, so the sine is
  // not at a zero crossing.
  EXPECT_NE(s[start + 20], 0.0f);
  // Delay, gate and release add up to 0.25 s.
  EXPECT_NEAR(duration(s), 0.1 + 0.1 + 0.05, 0.001);
}

}  // namespace
