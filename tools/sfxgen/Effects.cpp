/*
 * Holds the table of named sound effects and turns an effect into samples. Three small helpers
 * build the layers that recur, makeCatalogue writes out the rest, and effectCatalogue keeps the
 * one finished table. Rendering takes a single Effect: it finds when the last layer ends, mixes
 * each layer's tone into one buffer at its delay, and scales the sum to a common peak. Because of
 * that last step, the gains in the table balance the layers of an effect against each other and do
 * not set how loud the effect is.
 */
#include "tools/sfxgen/Effects.h"

#include <algorithm>

#include "tools/sfxgen/Levels.h"

namespace sfxgen {

namespace {

// For a Noise layer the frequency is a rate of change, not a pitch. Layers that start lower, such
// as the 6000 falling to 400 in "explosion", change less often and sound coarser.
constexpr double kWhite = kSampleRate;  // noise that changes every sample

// Notes used by the melodic effects.
constexpr double G3 = 196.0, D3 = 146.8, G4 = 392.0, C5 = 523.3, D5 = 587.3, E5 = 659.3;
// Frequencies are in hertz, rounded to a tenth. An octave doubles the figure: G4 is 392, G5 784
// and G6 1568. That is why the second layer of "pickup" uses C5 / 2 and G6 / 2: it makes the same
// slide as the first layer, one octave lower.
constexpr double G5 = 784.0, B5 = 987.8, C6 = 1046.5, E6 = 1318.5, G6 = 1568.0, C7 = 2093.0;

/// A short chime on a note: the building block of the coin, heal and purchase arpeggios.
Layer chime(Wave wave, double hz, double delay, double gate, double release, double gain = 1) {
  // The first three envelope figures are fixed so that chimes share one character; the gate and
  // release decide how long a note rings, and the delay places it in the melody. In "coin" the
  // first note is held for 0.06 s and fades for 0.01 s, so it is over at 0.07 s, just as the
  // second begins. In "heal" the notes last 0.1 + 0.15 s but start 0.06 s apart, so they ring over
  // one another.
  return {.tone = {.wave = wave, .startHz = hz, .envelope = {0.002, 0.06, 0.4, release}, .gain = gain},
          .gate = gate, .delay = delay};
}

/// One throaty, wobbling pulse of a frog's croak.
Layer croak(double delay) {
  // Only the start time varies, so the pulses of one croak are alike. With a vibrato of 28 Hz, the
  // 0.1 s gate holds nearly three wobbles while the pitch falls from 190 to 120. A pulse lasts 0.1
  // s of gate plus 0.04 s of release, which is why "croak" places its second pulse at 0.14: it
  // starts as the first one ends. Changing the gate or release here calls for a new delay there.
  return {.tone = {.wave = Wave::Square, .startHz = 190, .endHz = 120, .duty = 0.3, .vibratoHz = 28,
                   .vibratoSemitones = 3, .cutoffHz = 1800, .envelope = {0.004, 0.06, 0.5, 0.04}},
          .gate = 0.1, .delay = delay};
}

/// One snap of a breaking shell.
Layer crack(double delay, double gain) {
  // The snap is over after 0.04 s of gate and 0.02 s of release. "crunch" relies on this by
  // starting its cracks at 0, 0.06 and 0.12, so that they follow each other without a gap, with
  // gains of 1, 0.8 and 0.6 making each softer than the one before. "axe_chop" uses a single
  // crack, at 0.13.
  return {.tone = {.wave = Wave::Noise, .startHz = 3000, .endHz = 800, .cutoffHz = 4000, .cutoffEndHz = 1000,
                   .envelope = {0.001, 0.04, 0.0, 0.02}, .gain = gain},
          .gate = 0.04, .delay = delay};
}

// Designated initialisers must follow the order in which the members are declared, so a layer
// gives its tone first, then the gate, then the delay, and the tone's own fields keep one order
// throughout. A field that is left out takes its default: a layer without a delay starts together
// with the effect. Adding an effect takes only a new entry here, since rendering works from the
// layers alone.
std::vector<Effect> makeCatalogue() {
  // Times within an entry depend on each other, so change them together. In "axe_chop" the whoosh
  // is held until 0.14, and both the low thud and the crack start at 0.13, so the blow lands as
  // the whoosh dies away. In "pickup" the slide time equals the gate, 0.18, so the pitch arrives
  // at its top note just when the release begins. The list is a plain vector: it keeps this order,
  // and a repeated name would simply give two entries.
  return {
      {"hit",
       {{.tone = {.wave = Wave::Noise, .startHz = 9000, .endHz = 1500, .cutoffHz = 5000, .cutoffEndHz = 800,
                  .envelope = {0.001, 0.06, 0.0, 0.03}, .gain = 0.9},
         .gate = 0.08},
        {.tone = {.wave = Wave::Square, .startHz = 220, .endHz = 70, .cutoffHz = 2500,
                  .envelope = {0.001, 0.08, 0.0, 0.03}, .gain = 0.7},
         .gate = 0.1}}},
      {"swing",
       {{.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 500, .cutoffEndHz = 3500,
                  .envelope = {0.06, 0.1, 0.0, 0.06}},
         .gate = 0.16}}},
      {"coin", {chime(Wave::Square, B5, 0, 0.06, 0.01, 0.8), chime(Wave::Square, E6, 0.07, 0.18, 0.12, 0.8)}},
      {"pickup",
       {{.tone = {.wave = Wave::Square, .startHz = C5, .endHz = G6, .slideTime = 0.18, .duty = 0.25,
                  .envelope = {0.003, 0.05, 0.7, 0.1}},
         .gate = 0.18},
        {.tone = {.wave = Wave::Triangle, .startHz = C5 / 2, .endHz = G6 / 2, .slideTime = 0.18,
                  .envelope = {0.003, 0.05, 0.7, 0.1}, .gain = 0.6},
         .gate = 0.18}}},
      {"heal",
       {chime(Wave::Triangle, C5, 0, 0.1, 0.15), chime(Wave::Triangle, E5, 0.06, 0.1, 0.15),
        chime(Wave::Triangle, G5, 0.12, 0.1, 0.15),
        {.tone = {.wave = Wave::Triangle, .startHz = C6, .vibratoHz = 7, .vibratoSemitones = 0.3,
                  .envelope = {0.01, 0.1, 0.6, 0.2}},
         .gate = 0.15, .delay = 0.18},
        {.tone = {.wave = Wave::Sine, .startHz = C5, .envelope = {0.15, 0.1, 0.6, 0.2}, .gain = 0.4},
         .gate = 0.3}}},
      {"splash",
       {{.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 4000, .cutoffEndHz = 500,
                  .envelope = {0.005, 0.25, 0.1, 0.15}},
         .gate = 0.2},
        {.tone = {.wave = Wave::Sine, .startHz = 1200, .endHz = 2000, .envelope = {0.002, 0.03, 0.0, 0.02},
                  .gain = 0.3},
         .gate = 0.04, .delay = 0.05},
        {.tone = {.wave = Wave::Sine, .startHz = 1500, .endHz = 2400, .envelope = {0.002, 0.03, 0.0, 0.02},
                  .gain = 0.25},
         .gate = 0.04, .delay = 0.13}}},
      {"explosion",
       {{.tone = {.wave = Wave::Noise, .startHz = 6000, .endHz = 400, .cutoffHz = 3000, .cutoffEndHz = 200,
                  .envelope = {0.005, 0.6, 0.2, 0.5}},
         .gate = 0.6},
        {.tone = {.wave = Wave::Sine, .startHz = 110, .endHz = 35, .envelope = {0.003, 0.3, 0.0, 0.1},
                  .gain = 0.9},
         .gate = 0.3}}},
      {"zap",
       {{.tone = {.wave = Wave::Saw, .startHz = 1800, .endHz = 300, .slideTime = 0.2, .vibratoHz = 40,
                  .vibratoSemitones = 2, .cutoffHz = 7000, .envelope = {0.002, 0.15, 0.3, 0.08}},
         .gate = 0.2},
        {.tone = {.wave = Wave::Square, .startHz = 900, .endHz = 150, .slideTime = 0.2, .duty = 0.125,
                  .envelope = {0.002, 0.15, 0.3, 0.08}, .gain = 0.5},
         .gate = 0.2}}},
      // Allies arriving: a rising, wavering sweep, two high pings and an airy shimmer.
      {"summon",
       {{.tone = {.wave = Wave::Triangle, .startHz = 300, .endHz = 1200, .slideTime = 0.35, .vibratoHz = 12,
                  .vibratoSemitones = 1, .envelope = {0.03, 0.2, 0.5, 0.12}},
         .gate = 0.35},
        chime(Wave::Square, E6, 0.2, 0.06, 0.1, 0.4), chime(Wave::Square, G6, 0.27, 0.06, 0.12, 0.4),
        {.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 3000, .cutoffEndHz = 8000,
                  .envelope = {0.1, 0.1, 0.3, 0.1}, .gain = 0.2},
         .gate = 0.3}}},
      // An exit sign showing itself: a bright rising arpeggio over a soft shimmer.
      {"sign_open",
       {chime(Wave::Triangle, G5, 0, 0.06, 0.12), chime(Wave::Triangle, C6, 0.06, 0.06, 0.12),
        chime(Wave::Triangle, E6, 0.12, 0.06, 0.12), chime(Wave::Square, G6, 0.18, 0.1, 0.2, 0.5),
        {.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 6000, .cutoffEndHz = 9000,
                  .envelope = {0.08, 0.1, 0.2, 0.12}, .gain = 0.15},
         .gate = 0.25}}},
      {"balloon_pop",
       {{.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 9000, .cutoffEndHz = 2000,
                  .envelope = {0.001, 0.03, 0.0, 0.02}},
         .gate = 0.03},
        {.tone = {.wave = Wave::Sine, .startHz = 600, .endHz = 200, .envelope = {0.001, 0.04, 0.0, 0.02},
                  .gain = 0.4},
         .gate = 0.04}}},
      {"purchase",
       {chime(Wave::Square, C6, 0, 0.05, 0.02, 0.7), chime(Wave::Square, E6, 0.06, 0.05, 0.02, 0.7),
        chime(Wave::Square, G6, 0.12, 0.05, 0.02, 0.7), chime(Wave::Square, C7, 0.18, 0.12, 0.15, 0.7),
        chime(Wave::Triangle, C6, 0.18, 0.12, 0.15)}},
      // Weapons: a sword's quick swish, an axe's heavy whoosh ending in a chop, a shield's ring
      // opening, a bullet cut in the air and a weapon taken up.
      {"sword_swish",
       {{.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 1200, .cutoffEndHz = 7000,
                  .envelope = {0.03, 0.06, 0.0, 0.04}},
         .gate = 0.09},
        {.tone = {.wave = Wave::Sine, .startHz = 1800, .endHz = 900, .envelope = {0.02, 0.05, 0.0, 0.03}, .gain = 0.2},
         .gate = 0.07}}},
      {"axe_chop",
       {{.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 400, .cutoffEndHz = 2200,
                  .envelope = {0.06, 0.08, 0.0, 0.05}, .gain = 0.8},
         .gate = 0.14},
        {.tone = {.wave = Wave::Square, .startHz = 170, .endHz = 60, .cutoffHz = 1800,
                  .envelope = {0.001, 0.07, 0.0, 0.03}, .gain = 0.8},
         .gate = 0.08, .delay = 0.13},
        crack(0.13, 0.7)}},
      {"shield_open",
       {{.tone = {.wave = Wave::Triangle, .startHz = 400, .endHz = 1200, .slideTime = 0.2, .vibratoHz = 12,
                  .vibratoSemitones = 0.5, .envelope = {0.01, 0.1, 0.5, 0.12}},
         .gate = 0.22},
        {.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 5000, .cutoffEndHz = 9000,
                  .envelope = {0.08, 0.1, 0.2, 0.1}, .gain = 0.2},
         .gate = 0.25}}},
      {"bullet_cut",
       {{.tone = {.wave = Wave::Square, .startHz = 2400, .endHz = 1700, .duty = 0.25, .cutoffHz = 9000,
                  .envelope = {0.001, 0.04, 0.2, 0.05}, .gain = 0.6},
         .gate = 0.05},
        {.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 9000, .envelope = {0.001, 0.02, 0.0, 0.01},
                  .gain = 0.5},
         .gate = 0.02}}},
      {"weapon_pickup",
       {{.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 7000, .cutoffEndHz = 3000,
                  .envelope = {0.002, 0.08, 0.0, 0.05}, .gain = 0.35},
         .gate = 0.08},
        chime(Wave::Square, G5, 0.02, 0.05, 0.02, 0.7), chime(Wave::Square, C6, 0.08, 0.05, 0.02, 0.7),
        chime(Wave::Triangle, G6, 0.14, 0.1, 0.15)}},
      // Ranged weapons: a bowstring's twang, a pistol's bang, a scattergun's blast, a water gun's
      // gulp, an ember carbine's whoosh, a fly's buzz, a wand's zap.
      {"bow_twang",
       {{.tone = {.wave = Wave::Triangle, .startHz = 330, .endHz = 290, .vibratoHz = 18, .vibratoSemitones = 0.6,
                  .envelope = {0.002, 0.12, 0.15, 0.08}},
         .gate = 0.1},
        {.tone = {.wave = Wave::Square, .startHz = 660, .endHz = 560, .duty = 0.2, .cutoffHz = 2500,
                  .envelope = {0.001, 0.05, 0.0, 0.03}, .gain = 0.35},
         .gate = 0.04},
        {.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 2000, .cutoffEndHz = 6000,
                  .envelope = {0.02, 0.05, 0.0, 0.03}, .gain = 0.3},
         .gate = 0.06, .delay = 0.02}}},
      {"gun_bang",
       {{.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 7000, .cutoffEndHz = 900,
                  .envelope = {0.001, 0.1, 0.0, 0.06}},
         .gate = 0.08},
        {.tone = {.wave = Wave::Sine, .startHz = 180, .endHz = 60, .envelope = {0.001, 0.08, 0.0, 0.04}, .gain = 0.8},
         .gate = 0.08}}},
      {"scatter_blast",
       {{.tone = {.wave = Wave::Noise, .startHz = 8000, .endHz = 2000, .cutoffHz = 5000, .cutoffEndHz = 500,
                  .envelope = {0.001, 0.2, 0.1, 0.12}},
         .gate = 0.16},
        {.tone = {.wave = Wave::Square, .startHz = 120, .endHz = 45, .cutoffHz = 1200,
                  .envelope = {0.001, 0.1, 0.0, 0.05}, .gain = 0.7},
         .gate = 0.1}}},
      {"water_gulp",
       {{.tone = {.wave = Wave::Sine, .startHz = 380, .endHz = 1100, .slideTime = 0.08,
                  .envelope = {0.002, 0.05, 0.3, 0.04}},
         .gate = 0.07},
        {.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 3000, .cutoffEndHz = 1200,
                  .envelope = {0.002, 0.05, 0.0, 0.03}, .gain = 0.3},
         .gate = 0.05}}},
      {"ember_whoosh",
       {{.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 600, .cutoffEndHz = 4000,
                  .envelope = {0.01, 0.08, 0.2, 0.06}},
         .gate = 0.1},
        {.tone = {.wave = Wave::Saw, .startHz = 220, .endHz = 110, .cutoffHz = 1500,
                  .envelope = {0.002, 0.06, 0.0, 0.04}, .gain = 0.5},
         .gate = 0.06}}},
      {"fly_buzz",
       {{.tone = {.wave = Wave::Saw, .startHz = 210, .endHz = 260, .vibratoHz = 30, .vibratoSemitones = 1.5,
                  .cutoffHz = 2200, .envelope = {0.01, 0.05, 0.6, 0.06}, .gain = 0.8},
         .gate = 0.16}}},
      {"magic_zap",
       {{.tone = {.wave = Wave::Square, .startHz = E6, .endHz = C5, .slideTime = 0.12, .duty = 0.25,
                  .vibratoHz = 45, .vibratoSemitones = 1, .envelope = {0.002, 0.08, 0.3, 0.08}, .gain = 0.7},
         .gate = 0.12},
        chime(Wave::Triangle, G6, 0.03, 0.05, 0.1, 0.5)}},
      // Enemies' deaths: a slime bursts, a frog croaks its last, a goblin or imp grunts, a
      // shell cracks.
      {"squelch",
       {{.tone = {.wave = Wave::Noise, .startHz = kWhite, .cutoffHz = 2500, .cutoffEndHz = 300,
                  .envelope = {0.002, 0.15, 0.0, 0.08}},
         .gate = 0.12},
        {.tone = {.wave = Wave::Sine, .startHz = 520, .endHz = 110, .envelope = {0.002, 0.12, 0.0, 0.05}, .gain = 0.7},
         .gate = 0.12}}},
      {"croak", {croak(0), croak(0.14)}},
      {"grunt",
       {{.tone = {.wave = Wave::Saw, .startHz = 170, .endHz = 85, .cutoffHz = 1400, .cutoffEndHz = 500,
                  .envelope = {0.005, 0.1, 0.4, 0.08}},
         .gate = 0.16},
        {.tone = {.wave = Wave::Noise, .startHz = 2000, .cutoffHz = 1200, .envelope = {0.005, 0.08, 0.0, 0.05},
                  .gain = 0.3},
         .gate = 0.1}}},
      {"crunch",
       {crack(0, 1), crack(0.06, 0.8), crack(0.12, 0.6),
        {.tone = {.wave = Wave::Square, .startHz = 95, .endHz = 50, .cutoffHz = 900, .envelope = {0.002, 0.12, 0.0, 0.05},
                  .gain = 0.6},
         .gate = 0.12}}},
      // Jewels: a bright glassy rise when one is taken, a falling tinkle when one is lost.
      {"jewel_pickup",
       {chime(Wave::Triangle, E6, 0, 0.04, 0.08), chime(Wave::Triangle, G6, 0.05, 0.04, 0.08),
        chime(Wave::Triangle, C7, 0.1, 0.05, 0.1),
        {.tone = {.wave = Wave::Square, .startHz = C7, .duty = 0.125, .vibratoHz = 18, .vibratoSemitones = 0.4,
                  .envelope = {0.005, 0.1, 0.3, 0.2}, .gain = 0.35},
         .gate = 0.12, .delay = 0.15}}},
      {"jewel_loss",
       {chime(Wave::Triangle, C7, 0, 0.04, 0.06), chime(Wave::Triangle, G6, 0.06, 0.04, 0.06),
        chime(Wave::Triangle, E6, 0.12, 0.04, 0.06),
        {.tone = {.wave = Wave::Square, .startHz = C6, .endHz = G4, .duty = 0.25, .cutoffHz = 3000,
                  .envelope = {0.003, 0.15, 0.0, 0.08}, .gain = 0.5},
         .gate = 0.16, .delay = 0.18}}},
  };
}

// The envelope counts time from the layer's own start, so the delay is added to get a time within
// the effect. The last crack of "crunch" ends at 0.12 + 0.04 + 0.02 = 0.18 s, later than the low
// square wave, which starts at 0 and ends at 0.12 + 0.05 = 0.17 s.
double layerEnd(const Layer& layer) { return layer.delay + layer.tone.envelope.end(layer.gate); }

}  // namespace

const std::vector<Effect>& effectCatalogue() {
  // The table is built on the first call and kept until the program ends, so callers may hold on
  // to the reference or to an effect inside it. Initialising a local static is also thread-safe,
  // so the first call may come from several threads at once.
  static const std::vector<Effect> catalogue = makeCatalogue();
  return catalogue;
}

// An effect without layers is allowed: the length stays 0, nothing is mixed, and normalisePeak
// leaves the silent buffer as it is.
Samples renderEffect(const Effect& effect, std::uint32_t seed) {
  double length = 0;
  // Layers overlap, so the length is the latest end and not the sum of the durations. It is the
  // whole end that counts, release included; measuring only up to the gate would leave no room for
  // the fading tails.
  for (const Layer& layer : effect.layers) length = std::max(length, layerEnd(layer));
  // The samples start at zero, so mixing adds the layers to silence. The extra sample leaves room
  // beyond the rounded length of the longest layer.
  Samples out(sampleCount(length) + 1);
  for (std::size_t i = 0; i < effect.layers.size(); ++i) {
    const Layer& layer = effect.layers[i];
    // Each layer gets its own seed, so that two noise layers in an effect do not run on the same
    // random sequence. With the default seed of 1 the layers get 1, 7920, 15839 and so on. The
    // cast wraps large results to 32 bits, which is well defined. As the seed depends on the
    // position, putting a new layer before others changes the seeds of those after it; append it
    // to keep them.
    auto layerSeed = static_cast<std::uint32_t>(seed + 7919 * i);
    mixInto(out, renderTone(layer.tone, layer.gate, layerSeed), sampleCount(layer.delay), false);
  }
  // This has to come after the loop, because the peak of the sum is known only once the last layer
  // is in. Scaling layers one by one would undo the balance their gains set. A peak of -3 dB is an
  // amplitude of about 0.708, which leaves some headroom below 1.
  normalisePeak(out, kEffectPeakDb);
  return out;
}

}  // namespace sfxgen
