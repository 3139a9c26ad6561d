#pragma once
// Oscillators (square, triangle, saw, sine, noise), envelopes, pitch slides, vibrato and a
// low-pass filter, rendered into mono float samples at the game's sound rate.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfxgen {

inline constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

enum class Wave { Square, Triangle, Saw, Sine, Noise };

/// Attack, decay and release in seconds (each at least a couple of milliseconds, so nothing
/// clicks); sustain is the level (0..1) held while the gate is open.
struct Envelope {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.5;
  double release = 0.05;

  /// The level at time t for a gate that closes at gateTime; the release starts from the level
  /// reached when the gate closes and is zero from end(gateTime) on.
  double level(double t, double gateTime) const;
  double end(double gateTime) const;

 private:
  double gated(double t) const;
};

/// One sound source. Pitches and cutoffs slide exponentially from their start to their end
/// value; noise is sample-and-hold noise whose "pitch" is the rate it changes at.
struct Tone {
  Wave wave = Wave::Square;
  double startHz = 440;
  double endHz = 0;      ///< 0 keeps the start pitch
  double slideTime = 0;  ///< seconds the slide takes; 0 slides over the whole sound
  double duty = 0.5;     ///< the high part of a square's cycle
  double vibratoHz = 0;
  double vibratoSemitones = 0;
  double vibratoDelay = 0;  ///< seconds before the vibrato fades in
  double cutoffHz = 0;      ///< 0 leaves the low-pass open
  double cutoffEndHz = 0;   ///< 0 keeps the start cutoff
  Envelope envelope;
  double gain = 1;
};

/// Renders a tone whose gate stays open for gateTime seconds. The result runs until the release
/// has ended, so its first and last samples are silent. The seed drives the noise.
Samples renderTone(const Tone& tone, double gateTime, std::uint32_t seed);

/// Adds source into target from sample offset on. With wrap, what runs past the end continues
/// at the start (for loops); without, it is cut off.
void mixInto(Samples& target, const Samples& source, std::size_t offset, bool wrap);

std::size_t sampleCount(double seconds);
double duration(const Samples& samples);

}  // namespace sfxgen
