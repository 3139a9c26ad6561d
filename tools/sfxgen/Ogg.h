#pragma once
// Ogg Vorbis files for the music loops: mono, variable bit rate, and exactly as many samples
// as the loop (the last page's position trims the codec's final block), so it joins seamlessly.
#include <filesystem>

#include "tools/sfxgen/Synth.h"

namespace sfxgen {

/// Encodes at a quality from 0 to 1; false (with a line on stderr) when the file cannot be written.
bool writeOgg(const std::filesystem::path& file, const Samples& samples, float quality = 0.4f,
              int sampleRate = kSampleRate);
/// Decodes a file written above, for checking what a player hears; empty when unreadable.
Samples readOgg(const std::filesystem::path& file);

}  // namespace sfxgen
