/*
 * Renders a single tone sample by sample and offers the helpers that place tones in a longer
 * buffer. For each sample the pitch is worked out from slide and vibrato, the oscillator gives a
 * value at that pitch, the filter may soften it, and envelope and gain set its level. Oscillator
 * and filter carry state from one sample to the next, so samples must be produced in order and
 * each tone needs fresh ones.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

namespace {

constexpr double kMinRamp = 0.002;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kVibratoFadeIn = 0.15;

// Besides avoiding clicks, the lower limit keeps the divisions by attack, decay and release away
// from zero.
double ramp(double value) { return std::max(value, kMinRamp); }

/// Exponential glide from a to b as x goes from 0 to 1; b == 0 means no glide.
double glide(double a, double b, double x) {
  // Both ends must be above zero for the ratio below to work. Halfway from 100 to 400 Hz the
  // result is 200, an equal musical step on either side.
  if (b <= 0 || a <= 0) return a;
  return a * std::pow(b / a, std::clamp(x, 0.0, 1.0));
}

/// The correction that takes the corner off a step at phase 0 (PolyBLEP), against aliasing.
double polyBlep(double t, double dt) {
  // Only the samples within one step dt of the jump are changed. The correction climbs to 1 just
  // before the jump and starts from -1 just after it, so a rise from -1 to 1 passes through 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

class Oscillator {
 public:
  Oscillator(Wave wave, double duty, std::uint32_t seed)
      : wave_(wave), duty_(std::clamp(duty, 0.05, 0.95)), state_(seed ^ 0x9E3779B9u) {
    // Xorshift never leaves a state of 0, so the noise would be stuck on one value.
    if (state_ == 0) state_ = 1;
    held_ = random();
  }

  double next(double hz) {
    // With a step of at most 1, a single subtraction is enough to bring the phase back below 1.
    double dt = std::min(hz / kSampleRate, 1.0);
    double value = shape(dt);
    phase_ += dt;
    if (phase_ >= 1) {
      phase_ -= 1;
      held_ = random();
    }
    return value;
  }

 private:
  double shape(double dt) const {
    switch (wave_) {
      case Wave::Square: return square(dt);
      case Wave::Triangle: return 1 - 4 * std::abs(phase_ - 0.5);
      case Wave::Saw: return 2 * phase_ - 1 - polyBlep(phase_, dt);
      case Wave::Sine: return std::sin(kTwoPi * phase_);
      case Wave::Noise: return held_;
    }
    return 0;
  }

  /// A band-limited square with its average taken out, so narrow duties add no offset.
  double square(double dt) const {
    double value = phase_ < duty_ ? 1 : -1;
    value += polyBlep(phase_, dt);
    // Shifting the phase by the duty puts the falling edge at 0, where polyBlep expects its jump.
    value -= polyBlep(std::fmod(phase_ + 1 - duty_, 1.0), dt);
    // At a duty of 0.25 the plain average is -0.5; taking it out gives levels of 1.5 and -0.5, so
    // the peak may exceed 1.
    return value - (2 * duty_ - 1);
  }

  /// xorshift32: small, fast and the same on every machine.
  double random() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1;
  }

  Wave wave_;
  double duty_;
  std::uint32_t state_;
  double phase_ = 0;
  double held_ = 0;
};

/// Two one-pole stages: a gentle 12 dB per octave roll-off.
class LowPass {
 public:
  double step(double x, double cutoffHz) {
    double hz = std::min(cutoffHz, 0.45 * kSampleRate);
    double a = 1 - std::exp(-kTwoPi * hz / kSampleRate);
    first_ += a * (x - first_);
    second_ += a * (first_ - second_);
    return second_;
  }

 private:
  double first_ = 0, second_ = 0;
};

double pitchAt(const Tone& tone, double t, double slideTime) {
  double hz = glide(tone.startHz, tone.endHz, t / slideTime);
  if (tone.vibratoSemitones == 0) return hz;
  double fade = std::clamp((t - tone.vibratoDelay) / kVibratoFadeIn, 0.0, 1.0);
  double bend = tone.vibratoSemitones * fade * std::sin(kTwoPi * tone.vibratoHz * t);
  return hz * std::exp2(bend / 12);
}

}  // namespace

double Envelope::gated(double t) const {
  if (t < ramp(attack)) return t / ramp(attack);
  double x = (t - ramp(attack)) / ramp(decay);
  if (x >= 1) return sustain;
  // A squared curve that falls fast and then flattens: with sustain 0.6, halfway through the decay
  // gives 0.6 + 0.4 * 0.25 = 0.7.
  return sustain + (1 - sustain) * (1 - x) * (1 - x);
}

double Envelope::level(double t, double gateTime) const {
  if (t <= 0) return 0;
  if (t < gateTime) return gated(t);
  double x = (t - gateTime) / ramp(release);
  if (x >= 1 - 1e-6) return 0;  // the tolerance keeps rounding in t from leaving a residue
  return gated(gateTime) * (1 - x) * (1 - x);
}

double Envelope::end(double gateTime) const { return gateTime + ramp(release); }

Samples renderTone(const Tone& tone, double gateTime, std::uint32_t seed) {
  double length = tone.envelope.end(gateTime);
  double slideTime = tone.slideTime > 0 ? tone.slideTime : length;
  // The extra sample makes the last one fall at or after the envelope's end, where the level is 0.
  Samples out(sampleCount(length) + 1);
  Oscillator oscillator(tone.wave, tone.duty, seed);
  LowPass filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double value = oscillator.next(pitchAt(tone, t, slideTime));
    if (tone.cutoffHz > 0) value = filter.step(value, glide(tone.cutoffHz, tone.cutoffEndHz, t / length));
    out[i] = static_cast<float>(value * tone.envelope.level(t, gateTime) * tone.gain);
  }
  return out;
}

void mixInto(Samples& target, const Samples& source, std::size_t offset, bool wrap) {
  // This check also protects the remainder below from a division by zero.
  if (target.empty()) return;
  for (std::size_t i = 0; i < source.size(); ++i) {
    std::size_t at = offset + i;
    if (at >= target.size()) {
      if (!wrap) return;
      // The remainder lets a source longer than the target go round several times: with a target
      // of 10, position 23 lands on 3.
      at %= target.size();
    }
    target[at] += source[i];
  }
}

std::size_t sampleCount(double seconds) {
  // The small subtraction keeps a product just above a whole number from rounding up to one sample
  // too many.
  return static_cast<std::size_t>(std::ceil(std::max(seconds, 0.0) * kSampleRate - 1e-9));
}

double duration(const Samples& samples) { return static_cast<double>(samples.size()) / kSampleRate; }

}  // namespace sfxgen
