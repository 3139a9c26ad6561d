/*
 * Converts between amplitude and decibels, adjusts a buffer of samples in place, and measures its
 * levels. An amplitude of 1 is 0 dB.
 */
#include "tools/sfxgen/Levels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sfxgen {

namespace {

double peakOf(const Samples& samples) {
  double peak = 0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

}  // namespace

// Half amplitude gives about -6 dB. Zero has no finite logarithm, so -200 stands for silence.
double toDb(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -200; }

double fromDb(double db) { return std::pow(10.0, db / 20); }

void normalisePeak(Samples& samples, double peakDb) {
  double peak = peakOf(samples);
  // A silent or empty buffer has no peak to scale from; going on would divide by zero.
  if (peak <= 0) return;
  double scale = fromDb(peakDb) / peak;
  for (float& s : samples) s = static_cast<float>(s * scale);
}

void removeDc(Samples& samples) {
  if (samples.empty()) return;
  double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  for (float& s : samples) s = static_cast<float>(s - mean);
}

Levels analyse(const Samples& samples) {
  Levels levels;
  if (samples.empty()) return levels;
  double sum = 0, squares = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i];
    squares += static_cast<double>(samples[i]) * samples[i];
    // The first sample has no predecessor to compare with.
    if (i > 0) levels.maxStep = std::max(levels.maxStep, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
  }
  double n = static_cast<double>(samples.size());
  levels.peakDb = toDb(peakOf(samples));
  levels.rmsDb = toDb(std::sqrt(squares / n));
  levels.mean = sum / n;
  // This is the step from the last sample back to the first, heard when the buffer loops.
  levels.seamJump = std::abs(samples.back() - samples.front());
  return levels;
}

}  // namespace sfxgen
