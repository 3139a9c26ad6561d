// Synthesizes the game's sound effects (WAV) and music loops (Ogg Vorbis).
//   sfxgen <assets folder>    writes <assets>/sounds/*.wav and <assets>/music/*.ogg
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/Levels.h"
#include "tools/sfxgen/Ogg.h"
#include "tools/sfxgen/Songs.h"
#include "tools/sfxgen/Wav.h"

namespace fs = std::filesystem;

namespace sfxgen {
namespace {

void report(const fs::path& file, const Samples& samples) {
  Levels l = analyse(samples);
  std::printf("%-24s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  seam %.4f  max step %.4f\n",
              (file.parent_path().filename() / file.filename()).c_str(), duration(samples), l.peakDb, l.rmsDb,
              l.seamJump, l.maxStep);
}

bool saveEffect(const fs::path& folder, const std::string& name, const Samples& samples) {
  fs::path file = folder / (name + ".wav");
  if (!writeWav(file, samples)) {
    std::fprintf(stderr, "sfxgen: cannot write %s\n", file.c_str());
    return false;
  }
  report(file, samples);
  return true;
}

// Music is Ogg Vorbis; the levels printed are of the decoded file, as the game plays it, and a
// loop that decodes to another length would not join.
bool saveMusic(const fs::path& folder, const std::string& name, const Samples& samples) {
  fs::path file = folder / (name + ".ogg");
  if (!writeOgg(file, samples)) return false;
  Samples decoded = readOgg(file);
  if (decoded.size() != samples.size()) {
    std::fprintf(stderr, "sfxgen: %s decodes to %zu samples, not %zu\n", file.c_str(), decoded.size(), samples.size());
    return false;
  }
  report(file, decoded);
  return true;
}

bool writeAll(const fs::path& assets) {
  fs::path sounds = assets / "sounds", music = assets / "music";
  fs::create_directories(sounds);
  fs::create_directories(music);
  for (const Effect& effect : effectCatalogue())
    if (!saveEffect(sounds, effect.name, renderEffect(effect))) return false;
  for (const Song& song : songCatalogue())
    if (!saveMusic(music, song.name, renderSong(song))) return false;
  return true;
}

}  // namespace
}  // namespace sfxgen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen <assets folder>\n");
    return 2;
  }
  try {
    if (!sfxgen::writeAll(argv[1])) return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
