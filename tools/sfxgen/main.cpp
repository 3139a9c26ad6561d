// Synthesizes the game's sound effects and music loops and writes them as WAV files.
//   sfxgen <assets folder>    writes <assets>/sounds/*.wav and <assets>/music/*.wav
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/Levels.h"
#include "tools/sfxgen/Songs.h"
#include "tools/sfxgen/Wav.h"

namespace fs = std::filesystem;

namespace sfxgen {
namespace {

bool save(const fs::path& folder, const std::string& name, const Samples& samples) {
  fs::path file = folder / (name + ".wav");
  if (!writeWav(file, samples)) {
    std::fprintf(stderr, "sfxgen: cannot write %s\n", file.c_str());
    return false;
  }
  Levels l = analyse(samples);
  std::printf("%-24s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  seam %.4f  max step %.4f\n",
              (folder.filename() / file.filename()).c_str(), duration(samples), l.peakDb, l.rmsDb, l.seamJump,
              l.maxStep);
  return true;
}

bool writeAll(const fs::path& assets) {
  fs::path sounds = assets / "sounds", music = assets / "music";
  fs::create_directories(sounds);
  fs::create_directories(music);
  for (const Effect& effect : effectCatalogue())
    if (!save(sounds, effect.name, renderEffect(effect))) return false;
  for (const Song& song : songCatalogue())
    if (!save(music, song.name, renderSong(song))) return false;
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
