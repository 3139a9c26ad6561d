#pragma once
// WAV files: PCM, 16-bit, mono.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfxgen {

/// A float sample (-1..1) as 16-bit PCM; values beyond full scale are held at it.
std::int16_t toPcm(float sample);
/// The complete file: a 44-byte RIFF header followed by the samples, little-endian.
std::vector<std::uint8_t> encodeWav(const Samples& samples, int sampleRate = kSampleRate);
bool writeWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace sfxgen
