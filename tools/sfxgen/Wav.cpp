/*
 * Builds a WAV file in memory and writes it out in one go. ByteWriter appends header fields and
 * samples to a byte vector, low byte first on any machine, and the sizes in the header are
 * computed beforehand from the sample count. The fields must be written in exactly this order, as
 * the format is read by position.
 */
#include "tools/sfxgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

namespace sfxgen {

namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kBytesPerSample = 2;

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void tag(std::string_view four) { out_.insert(out_.end(), four.begin(), four.end()); }
  void u16(std::uint16_t v) { little(v, 2); }
  void u32(std::uint32_t v) { little(v, 4); }

 private:
  void little(std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t>& out_;
};

}  // namespace

std::int16_t toPcm(float sample) {
  // Scaling by 32767 on both sides keeps the range symmetric: 1 becomes 32767 and -1 becomes
  // -32767, so -32768 does not occur.
  double scaled = std::round(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767);
  return static_cast<std::int16_t>(scaled);
}

std::vector<std::uint8_t> encodeWav(const Samples& samples, int sampleRate) {
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  auto rate = static_cast<std::uint32_t>(sampleRate);
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + dataBytes);
  ByteWriter w(out);
  w.tag("RIFF");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes. For 100 samples it is 36
  // + 200 = 236.
  w.u32(kHeaderBytes - 8 + dataBytes);
  w.tag("WAVE");
  w.tag("fmt ");
  w.u32(16);                // format chunk size
  w.u16(1);                 // PCM
  w.u16(1);                 // mono
  w.u32(rate);
  w.u32(rate * kBytesPerSample);
  w.u16(kBytesPerSample);   // block align
  w.u16(16);                // bits per sample
  w.tag("data");
  w.u32(dataBytes);
  // The cast keeps the bit pattern, so -1 is stored as FF FF.
  for (float s : samples) w.u16(static_cast<std::uint16_t>(toPcm(s)));
  return out;
}

bool writeWav(const std::filesystem::path& file, const Samples& samples) {
  std::vector<std::uint8_t> bytes = encodeWav(samples);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace sfxgen
