#pragma once
// Level handling and analysis: peak normalising, offset removal and the figures printed per file.
#include "tools/sfxgen/Synth.h"

namespace sfxgen {

double toDb(double amplitude);
double fromDb(double db);

/// Scales the samples so their peak sits at peakDb (dBFS); silence stays silence.
void normalisePeak(Samples& samples, double peakDb);
/// Subtracts the average, so the sound has no DC offset.
void removeDc(Samples& samples);

struct Levels {
  double peakDb = 0;
  double rmsDb = 0;
  double mean = 0;
  /// |last - first|: the step a loop takes where its end joins its start.
  double seamJump = 0;
  /// The largest step between neighbouring samples inside the sound.
  double maxStep = 0;
};

Levels analyse(const Samples& samples);

}  // namespace sfxgen
