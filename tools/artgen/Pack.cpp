/*
 * Gathers the PNG files under a folder into one square sheet and writes a JSON index saying where
 * each image went. Images are read and converted first, then sorted by name, placed, copied and
 * saved; the index comes last, so it is written only after the sheet was saved. Oversized images
 * are listed in the index as loose and keep their own files. The Image records carry the pixels
 * and the position from step to step.
 */
#include "tools/artgen/Pack.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AtlasPacker.h"

namespace artgen {
namespace {

constexpr const char* kSheet = "packed.png";
constexpr const char* kIndex = "packed.index.json";
constexpr int kFirstSide = 256, kLargestSide = 2048;
// A side of 256 still goes on the sheet; 257 does not.
constexpr int kLooseFrom = 257;  // an image this wide or high stays in its own file (backdrops)

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Image {
  std::string file;  // relative to the folder, with '/'
  std::uintmax_t bytes = 0;
  SurfacePtr pixels;
  SDL_Rect rect{};
  bool loose() const { return std::max(pixels->w, pixels->h) >= kLooseFrom; }
};

std::vector<Image> readImages(const std::filesystem::path& folder) {
  std::vector<Image> images;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // The sheet of an earlier run lies in the same folder and must not be packed into the new one.
    if (!entry.is_regular_file() || entry.path().extension() != ".png" || entry.path() == folder / kSheet) continue;
    SurfacePtr loaded(IMG_Load(entry.path().string().c_str()));
    SurfacePtr rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) {
      std::fprintf(stderr, "cannot read %s: %s\n", entry.path().string().c_str(), IMG_GetError());
      // One unreadable image discards the whole list, and packSprites gives up on an empty list.
      return {};
    }
    // Without this the blit would blend by alpha; the sheet needs the colour and alpha values
    // copied unchanged.
    SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE);
    images.push_back({std::filesystem::relative(entry.path(), folder).generic_string(), entry.file_size(),
                      std::move(rgba), {}});
  }
  return images;
}

/// Places every image on a square of the smallest side that holds them all; 0 when none does.
int place(std::vector<Image>& images) {
  // These pointers reach into the caller's vector, which must not grow or be reordered while they
  // are in use.
  std::vector<Image*> tallestFirst;
  for (Image& image : images)
    if (!image.loose()) tallestFirst.push_back(&image);
  std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                   [](const Image* a, const Image* b) { return a->pixels->h > b->pixels->h; });
  // Tries 256, 512, 1024 and 2048, each with a fresh packer, so positions from a failed size are
  // overwritten. With only loose images the first size succeeds at once.
  for (int side = kFirstSide; side <= kLargestSide; side *= 2) {
    eng::ShelfPacker packer(side, 1);
    bool all = true;
    for (Image* image : tallestFirst) {
      auto spot = packer.insert(image->pixels->w, image->pixels->h);
      if (!spot) {
        all = false;
        break;
      }
      image->rect = {spot->x, spot->y, image->pixels->w, image->pixels->h};
    }
    if (all) return side;
  }
  return 0;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

bool writeIndex(const std::filesystem::path& file, int side, const std::vector<Image>& images) {
  std::ofstream out(file);
  out << "{\"size\": " << side << ", \"images\": [\n";
  for (std::size_t i = 0; i < images.size(); ++i) {
    const Image& m = images[i];
    out << "  {\"file\": " << quoted(m.file) << ", \"bytes\": " << m.bytes;
    if (m.loose())
      out << ", \"loose\": true}";
    else
      out << ", \"x\": " << m.rect.x << ", \"y\": " << m.rect.y << ", \"w\": " << m.rect.w << ", \"h\": " << m.rect.h << "}";
    out << (i + 1 < images.size() ? ",\n" : "\n");
  }
  out << "]}\n";
  return out.good();
}

}  // namespace

bool packSprites(const std::filesystem::path& folder) {
  std::vector<Image> images = readImages(folder);
  // Directory iteration has no fixed order. Sorting by name, with the stable sort by height in
  // place, keeps the layout and the index the same between runs.
  std::sort(images.begin(), images.end(), [](const Image& a, const Image& b) { return a.file < b.file; });
  int side = images.empty() ? 0 : place(images);
  if (side == 0) {
    std::fprintf(stderr, "the sprites do not fit one %d pixel sheet\n", kLargestSide);
    return false;
  }
  SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
  if (!sheet) return false;
  SDL_FillRect(sheet.get(), nullptr, 0);
  for (Image& image : images)
    if (!image.loose()) SDL_BlitSurface(image.pixels.get(), nullptr, sheet.get(), &image.rect);
  if (IMG_SavePNG(sheet.get(), (folder / kSheet).string().c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", (folder / kSheet).string().c_str(), IMG_GetError());
    return false;
  }
  return writeIndex(folder / kIndex, side, images);
}

}  // namespace artgen
