/*
 * Builds a complete WAV file as bytes: a 44-byte header followed by a sine tone, with numbers
 * written low byte first as the format requires, whatever the host's byte order.
 */
#pragma once
// A short mono 16-bit WAV tone built in memory, so the tests need no sound files.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace eng::testing {

inline std::vector<std::uint8_t> toneWav(double seconds = 0.5, int rate = 22050, double hertz = 440) {
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + samples * 2);
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i]));
  };
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  text("RIFF");
  // The RIFF size leaves out its own first 8 bytes. By default 0.5 s at 22050 Hz is 11025 samples,
  // so 22050 data bytes and 22086 here.
  u32(36 + samples * 2);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  text("data");
  u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // The peak of 8000 is about a quarter of the 16-bit range, so the cast cannot overflow.
    double v = std::sin(2 * 3.14159265358979 * hertz * i / rate) * 8000;
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

}  // namespace eng::testing
