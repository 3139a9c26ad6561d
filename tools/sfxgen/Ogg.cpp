/*
 * Turns mono float samples into an Ogg Vorbis file and decodes such a file back into samples. When
 * writing, blocks of samples go through libvorbis, which yields packets; the packets are gathered
 * into Ogg pages, and the pages go to the file. The order is fixed: headers first, then audio,
 * then an end mark and a last flush. One Encoder carries the library state from step to step for a
 * single file.
 */
#include "tools/sfxgen/Ogg.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace sfxgen {
namespace {

constexpr int kBlock = 1024;  // samples handed to the encoder at a time

bool writePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  return out.good();
}

// The encoder's state, released in one place whatever way encoding ends.
struct Encoder {
  // In libvorbis dsp keeps a pointer to info, and block one to dsp, so these members must not be
  // moved or copied once they are set up.
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool ready = false;

  Encoder(float quality, int sampleRate) {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) return;
    vorbis_comment_add_tag(&comment, "ENCODER", "sfxgen");
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 0x4f4b);  // a fixed serial number: the same file on every run
    ready = true;
  }
  // The later three states exist only when ready was set, while info and comment are set up before
  // the constructor can return early. They are released in the reverse order, as dsp still refers
  // to info.
  ~Encoder() {
    if (ready) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }

  bool headers(std::ofstream& out) {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // A flush forces out pages that are not yet full. Vorbis needs this here because the audio has
    // to begin on a fresh page after the headers.
    while (ogg_stream_flush(&stream, &page) != 0)
      if (!writePage(out, page)) return false;
    return true;
  }

  // Hands the encoder what it has analysed and writes the pages that filled.
  bool drain(std::ofstream& out) {
    ogg_packet packet;
    ogg_page page;
    // The encoder may hold samples back until a whole block is ready, so one call can yield no
    // packet or several.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0)
          if (!writePage(out, page)) return false;
      }
    }
    return true;
  }
};

}  // namespace

bool writeOgg(const std::filesystem::path& file, const Samples& samples, float quality, int sampleRate) {
  Encoder encoder(quality, sampleRate);
  std::ofstream out(file, std::ios::binary);
  if (!encoder.ready || !out || !encoder.headers(out)) {
    std::fprintf(stderr, "sfxgen: cannot encode %s\n", file.c_str());
    return false;
  }
  for (std::size_t start = 0; start < samples.size(); start += kBlock) {
    std::size_t count = std::min<std::size_t>(kBlock, samples.size() - start);
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(start), count, buffer[0]);
    vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
    if (!encoder.drain(out)) return false;
  }
  // A count of zero tells the encoder that no more samples follow. It then releases what it held
  // back and marks the last packet, so this must come after the loop and before the final drain.
  vorbis_analysis_wrote(&encoder.dsp, 0);  // the end of the stream
  ogg_page page;
  bool ok = encoder.drain(out);
  while (ok && ogg_stream_flush(&encoder.stream, &page) != 0) ok = writePage(out, page);
  if (!ok) std::fprintf(stderr, "sfxgen: cannot write %s\n", file.c_str());
  return ok;
}

Samples readOgg(const std::filesystem::path& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return {};
  Samples out;
  float** pcm = nullptr;
  int section = 0;
  // The call returns the samples decoded, 0 at the end and a negative value on an error, so either
  // of the last two stops the loop. Only the first channel is kept.
  for (long n; (n = ov_read_float(&vf, &pcm, kBlock, &section)) > 0;) out.insert(out.end(), pcm[0], pcm[0] + n);
  ov_clear(&vf);
  return out;
}

}  // namespace sfxgen
