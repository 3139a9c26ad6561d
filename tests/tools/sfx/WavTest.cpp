// The WAV files: a valid 16-bit mono PCM header that matches the data, and the sample encoding.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempDir.h"
#include "tools/sfxgen/Wav.h"

using namespace sfxgen;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads four bytes, lowest first, so at + 3 must lie inside the buffer. The top byte is cast
// before the shift because shifting it as an int could reach the sign bit.
std::uint32_t u32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }
std::string tag(const Bytes& b, std::size_t at) { return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4); }

TEST(Wav, HeaderDescribesMonoPcmAndMatchesTheData) {
  // An empty sound still has to give a complete 44-byte header with a data size of 0.
  for (std::size_t n : {0u, 1u, 1001u}) {
    SCOPED_TRACE(n);
    Bytes b = encodeWav(Samples(n, 0.25f));
    ASSERT_EQ(b.size(), 44 + 2 * n);
    EXPECT_EQ(tag(b, 0), "RIFF");
    // The RIFF size leaves out the first 8 bytes, which are the tag and the size field itself.
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1) << "PCM";
    EXPECT_EQ(u16(b, 22), 1) << "mono";
    EXPECT_EQ(u32(b, 24), 22050u);
    // 22050 samples of 2 bytes each.
    EXPECT_EQ(u32(b, 28), 44100u) << "bytes per second";
    EXPECT_EQ(u16(b, 32), 2) << "block align";
    EXPECT_EQ(u16(b, 34), 16) << "bits";
    EXPECT_EQ(tag(b, 36), "data");
    EXPECT_EQ(u32(b, 40), 2 * n);
  }
}

TEST(Wav, SamplesAreRoundedLittleEndianAndHeldAtFullScale) {
  // The scale is 32767 on both sides, so full negative is -32767 and not -32768. Half scale is
  // 16383.5, which rounds away from zero to 16384, and values beyond 1 are held at the limit.
  const std::pair<float, std::int16_t> cases[] = {{0.0f, 0},       {1.0f, 32767},  {-1.0f, -32767},
                                                  {0.5f, 16384},   {-0.5f, -16384}, {2.0f, 32767},
                                                  {-3.0f, -32767}};
  for (auto [sample, pcm] : cases) EXPECT_EQ(toPcm(sample), pcm) << sample;
  Bytes b = encodeWav({-1.0f, 0.5f});
  // Sample data starts right after the header, at byte 44.
  EXPECT_EQ(u16(b, 44), static_cast<std::uint16_t>(-32767));
  EXPECT_EQ(u16(b, 46), 16384);
}

TEST(Wav, WritesTheEncodedBytesToTheFile) {
  eng::testing::TempDir dir("sfx-wav");
  Samples s{0.1f, -0.2f, 0.3f};
  ASSERT_TRUE(writeWav(dir.path() / "a.wav", s));
  std::ifstream in(dir.path() / "a.wav", std::ios::binary);
  // Reading in binary mode and comparing everything also catches extra or translated bytes.
  Bytes read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(read, encodeWav(s));
  // The parent folder does not exist, and the writer must report that by returning false.
  EXPECT_FALSE(writeWav(dir.path() / "missing" / "a.wav", s));
}

}  // namespace
