/*
 * Holds the music as data: a set of shared instruments and four songs built from them. Nothing is
 * parsed or rendered here; the note text is read when a song is rendered, so a typing fault shows
 * up only then, as an exception. A track may be shorter than its song as long as it fits a whole
 * number of times, which is why the drum parts are so short. As the finished mix is scaled to a
 * fixed peak, the gains set the balance between tracks and not the final loudness.
 */
#include "tools/sfxgen/Songs.h"

namespace sfxgen {

namespace {

// Melodic voices.
const Instrument kSoftLead{.tone = {.wave = Wave::Triangle, .vibratoHz = 5, .vibratoSemitones = 0.15,
                                    .vibratoDelay = 0.2, .envelope = {0.01, 0.2, 0.6, 0.15}, .gain = 0.9}};
// A duty of 0.25 gives a thinner sound than an even square. The vibrato needs 0.3 s to reach full
// depth, 0.15 of delay and 0.15 of fade, so short notes stay nearly straight.
const Instrument kSquareLead{.tone = {.wave = Wave::Square, .duty = 0.25, .vibratoHz = 5.5, .vibratoSemitones = 0.12,
                                      .vibratoDelay = 0.15, .cutoffHz = 3500,
                                      .envelope = {0.005, 0.15, 0.55, 0.08}, .gain = 0.55}};
// The lower cutoff of 1600 Hz and slower attack make this square softer than the one above.
const Instrument kMellowLead{.tone = {.wave = Wave::Square, .vibratoHz = 5, .vibratoSemitones = 0.2,
                                      .vibratoDelay = 0.25, .cutoffHz = 1600,
                                      .envelope = {0.02, 0.2, 0.6, 0.2}, .gain = 0.55}};
// With a sustain of 0 the sound dies away by itself after attack and decay, 0.183 s here, however
// long the note is written.
const Instrument kPluck{.tone = {.wave = Wave::Square, .cutoffHz = 1800, .envelope = {0.003, 0.18, 0.0, 0.05},
                                 .gain = 0.3}};
const Instrument kThinPluck{.tone = {.wave = Wave::Square, .duty = 0.125, .cutoffHz = 2200,
                                     .envelope = {0.002, 0.12, 0.0, 0.04}, .gain = 0.4}};
// The long release makes chords blend. At 80 bpm a whole note lasts 3 s: the gate closes after
// 2.91 s and the release ends at 3.31, so it overlaps the next chord by 0.31 s.
const Instrument kPad{.tone = {.wave = Wave::Saw, .cutoffHz = 1000, .envelope = {0.25, 0.4, 0.7, 0.4}, .gain = 0.15},
                      .gate = 0.97};
const Instrument kTriangleBass{.tone = {.wave = Wave::Triangle, .envelope = {0.005, 0.25, 0.7, 0.08}, .gain = 0.6}};
// The shorter gate keeps fast notes apart. At 144 bpm an eighth lasts 0.208 s, and the sound ends
// after about 0.167 + 0.03 = 0.197 s.
const Instrument kSquareBass{.tone = {.wave = Wave::Square, .cutoffHz = 900, .envelope = {0.003, 0.1, 0.6, 0.03},
                                      .gain = 0.35},
                             .gate = 0.8};

// Drums: noise and a sine with a fast drop; they play "x" at their own pitch.
const Instrument kKick{.tone = {.wave = Wave::Sine, .startHz = 55, .slideTime = 0.05,
                                .envelope = {0.001, 0.16, 0.0, 0.04}, .gain = 0.9},
                       .slideFrom = 3};
// With "x" the pitch falls from slideFrom times startHz down to startHz, here from 120 to 60 Hz
// within 0.06 s. The kick above drops further and faster, from 165 to 55 Hz in 0.05 s.
const Instrument kSoftKick{.tone = {.wave = Wave::Sine, .startHz = 60, .slideTime = 0.06,
                                    .envelope = {0.002, 0.2, 0.0, 0.05}, .gain = 0.5},
                           .slideFrom = 2};
// For noise startHz is the rate at which new random values are drawn. At the sample rate every
// sample gets its own, which is the brightest noise available.
const Instrument kSnare{.tone = {.wave = Wave::Noise, .startHz = kSampleRate, .cutoffHz = 6000,
                                 .envelope = {0.001, 0.12, 0.0, 0.04}, .gain = 0.8}};
// At 5000 Hz each random value is held for four or five samples, which makes the noise coarser and
// duller than the snare's.
const Instrument kRim{.tone = {.wave = Wave::Noise, .startHz = 5000, .cutoffHz = 3500,
                               .envelope = {0.001, 0.06, 0.0, 0.03}, .gain = 0.5}};
const Instrument kHat{.tone = {.wave = Wave::Noise, .startHz = kSampleRate, .envelope = {0.001, 0.03, 0.0, 0.01},
                               .gain = 0.25}};
const Instrument kSoftHat{.tone = {.wave = Wave::Noise, .startHz = kSampleRate, .cutoffHz = 7000,
                                   .envelope = {0.002, 0.04, 0.0, 0.02}, .gain = 0.25}};

// Hub: C major, calm. C | Am | F | G | C | Am | F G | C
Song hub() {
  // The figures are bpm, bars and beats per bar: 8 * 4 = 32 beats, or 24 s at 80 bpm. The kick's
  // pattern lasts 4 beats and is played 8 times; the hat's lasts one beat and is played 32 times.
  // The compiler joins neighbouring strings as they stand, so a bar line or comma is needed
  // wherever one string ends and the next begins.
  return {"hub", 80, 8, 4,
          {{kSoftLead,
            "E5 4, G5 8, E5 8, D5 4, C5 4 | A4 4., C5 8, E5 2 | F5 4, E5 8, D5 8, C5 4, A4 4 | B4 4., C5 8, D5 2 |"
            "E5 4, G5 8, C6 8, B5 4, G5 4 | A5 4., G5 8, E5 2 | F5 4, E5 8, D5 8, D5 4, B4 4 | C5 2., R 4"},
           {kPluck,
            "C4 8, E4 8, G4 8, C5 8, G4 8, E4 8, G4 8, E4 8 | A3 8, C4 8, E4 8, A4 8, E4 8, C4 8, E4 8, C4 8 |"
            "F3 8, A3 8, C4 8, F4 8, C4 8, A3 8, C4 8, A3 8 | G3 8, B3 8, D4 8, G4 8, D4 8, B3 8, D4 8, B3 8 |"
            "C4 8, E4 8, G4 8, C5 8, G4 8, E4 8, G4 8, E4 8 | A3 8, C4 8, E4 8, A4 8, E4 8, C4 8, E4 8, C4 8 |"
            "F3 8, A3 8, C4 8, A3 8, G3 8, B3 8, D4 8, B3 8 | C4 8, E4 8, G4 8, C5 8, G4 8, E4 8, G4 8, E4 8"},
           {kPad, "C4+E4+G4 1 | A3+C4+E4 1 | F3+A3+C4 1 | G3+B3+D4 1 | C4+E4+G4 1 | A3+C4+E4 1 |"
                  "F3+A3+C4 2, G3+B3+D4 2 | C4+E4+G4 1"},
           {kTriangleBass, "C3 2, G2 2 | A2 2, E2 2 | F2 2, C3 2 | G2 2, D3 2 | C3 2, G2 2 | A2 2, E2 2 |"
                           "F2 2, G2 2 | C3 2, C2 2"},
           {kSoftKick, "x 2, R 2"},
           {kSoftHat, "R 8, x 8"}}};
}

// Stage 1: G major, bright and bouncy. G | D | Em | C | G | D | C D | G
Song stage1() {
  // 32 beats at 112 bpm, about 17.14 s. In "[R 8, G3+B3+D4 8]4" the rest pushes each chord onto
  // the off-beat; one pair lasts a beat, so four fill a bar. The bar with two chords uses two
  // groups of 2 instead.
  return {"stage1", 112, 8, 4,
          {{kSquareLead,
            "D5 8, G5 8, B5 8, A5 8, G5 4, D5 4 | F#5 8, A5 8, D6 4, C6 8, A5 8, F#5 4 | G5 4., E5 8, B4 4, E5 4 |"
            "C5 8, E5 8, G5 8, E5 8, D5 2 | D5 8, G5 8, B5 8, A5 8, G5 4, B5 4 | A5 4., F#5 8, D5 4, A5 4 |"
            "G5 8, E5 8, C5 4, F#5 8, A5 8, D6 4 | B5 4, A5 8, F#5 8, G5 2"},
           {kPluck, "[R 8, G3+B3+D4 8]4 | [R 8, F#3+A3+D4 8]4 | [R 8, G3+B3+E4 8]4 | [R 8, G3+C4+E4 8]4 |"
                    "[R 8, G3+B3+D4 8]4 | [R 8, F#3+A3+D4 8]4 | [R 8, G3+C4+E4 8]2, [R 8, F#3+A3+D4 8]2 |"
                    "[R 8, G3+B3+D4 8]4"},
           {kSquareBass, "[G2 8, G3 8]4 | [D2 8, D3 8]4 | [E2 8, E3 8]4 | [C2 8, C3 8]4 | [G2 8, G3 8]4 |"
                         "[D2 8, D3 8]4 | [C2 8, C3 8]2, [D2 8, D3 8]2 | [G2 8, G3 8]4"},
           {kKick, "x 4, R 4, x 8, x 8, R 4"},
           {kSnare, "R 4, x 4"},
           {kHat, "x 8"}}};
}

// Stage 2: A minor, mysterious and rolling. Am | F | G | Em | Am | F | Dm E | Am
Song stage2() {
  // 32 beats at 96 bpm, exactly 20 s. Four sixteenths make one beat, so a group with a count of 4
  // fills a bar. The kick's dotted quarter, eighth and half rest add up to 1.5 + 0.5 + 2 = 4
  // beats.
  return {"stage2", 96, 8, 4,
          {{kMellowLead,
            "A4 4, C5 4, E5 4., D5 8 | C5 4, A4 4, F4 2 | G4 4, B4 4, D5 4., C5 8 | B4 2., R 4 |"
            "A4 4, C5 4, E5 4, A5 4 | G5 8, F5 8, E5 8, D5 8, C5 2 | D5 4, F5 4, E5 4, G#4 4 | A4 2., R 4"},
           {kThinPluck,
            "[A3 16, C4 16, E4 16, C4 16]4 | [F3 16, A3 16, C4 16, A3 16]4 | [G3 16, B3 16, D4 16, B3 16]4 |"
            "[E3 16, G3 16, B3 16, G3 16]4 | [A3 16, C4 16, E4 16, C4 16]4 | [F3 16, A3 16, C4 16, A3 16]4 |"
            "[D3 16, F3 16, A3 16, F3 16]2, [E3 16, G#3 16, B3 16, G#3 16]2 | [A3 16, C4 16, E4 16, C4 16]4"},
           {kTriangleBass, "A2 2, E2 2 | F2 2, C3 2 | G2 2, D3 2 | E2 2, B2 2 | A2 2, E2 2 | F2 2, C3 2 |"
                           "D2 2, E2 2 | A2 1"},
           {kKick, "x 4., x 8, R 2"},
           {kRim, "R 2, x 2"},
           {kSoftHat, "R 8, x 8"}}};
}

// Stage 3: D minor, driving. Dm | Bb | C | A (twice) | Gm | Bb | A | A
Song stage3() {
  // 48 beats at 144 bpm, again 20 s. In the bass each inner group lasts 4 beats, four of them make
  // 16, and the outer count of 2 gives 32; the last line adds 4 + 4 + 8 to reach 48. When a bar is
  // changed, the whole pattern must still divide the 48 beats.
  return {"stage3", 144, 12, 4,
          {{kSquareLead,
            "D5 8, A4 8, D5 8, F5 8, E5 8, D5 8, A4 4 | D5 8, Bb4 8, D5 8, F5 8, G5 8, F5 8, D5 4 |"
            "E5 8, C5 8, E5 8, G5 8, A5 8, G5 8, E5 4 | C#5 4, E5 4, A5 4, G5 4 |"
            "F5 8, E5 8, D5 8, F5 8, A5 4, D6 4 | D6 8, C6 8, Bb5 8, A5 8, F5 4, D5 4 |"
            "E5 8, F5 8, G5 8, E5 8, C5 4, G5 4 | A5 4., G5 8, E5 4, C#5 4 |"
            "G5 4, Bb5 4, D6 4, Bb5 4 | F5 4, D5 8, F5 8, Bb5 2 | A5 8, G5 8, F5 8, E5 8, C#5 4, E5 4 | A5 2, R 2"},
           {kPad, "[D4+F4+A4 1, D4+F4+Bb4 1, C4+E4+G4 1, C#4+E4+A4 1]2 | D4+G4+Bb4 1, D4+F4+Bb4 1,"
                  "C#4+E4+A4 1, C#4+E4+A4 1"},
           {kSquareBass, "[[D2 8, D3 8]4, [Bb1 8, Bb2 8]4, [C2 8, C3 8]4, [A1 8, A2 8]4]2 |"
                         "[G1 8, G2 8]4, [Bb1 8, Bb2 8]4, [A1 8, A2 8]8"},
           {kKick, "x 4"},
           {kSnare, "R 4, x 4"},
           {kHat, "x 16"}}};
}

}  // namespace

const std::vector<Song>& songCatalogue() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Song> songs = {hub(), stage1(), stage2(), stage3()};
  return songs;
}

}  // namespace sfxgen
