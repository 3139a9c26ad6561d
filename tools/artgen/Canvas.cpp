/*
 * Turns rows of one-letter palette codes into PNG pictures. Text goes through the palette into a
 * row-major pixel array, may gain an outline, and is then copied into an SDL surface for SDL_image
 * to write. Pixels are read and written through bounds-checked accessors, so shapes may hang over
 * the canvas edge and are simply clipped. Writing replaces the old pixel, alpha included, with no
 * blending.
 */
#include "tools/artgen/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>

namespace artgen {

Rgba paletteColour(char code) {
  switch (code) {
    case 'k': return {20, 16, 28, 255};     // outline
    case 'K': return {46, 40, 60, 255};     // deep shadow
    case 'g': return {74, 66, 90, 255};     // stone dark
    case 'G': return {112, 104, 128, 255};  // stone
    case 'h': return {160, 152, 170, 255};  // stone light
    case 'w': return {240, 240, 236, 255};  // white
    case 'b': return {94, 58, 40, 255};     // soil dark
    case 'B': return {140, 90, 56, 255};    // soil
    case 'n': return {188, 130, 82, 255};   // soil light / wood
    case 'e': return {36, 98, 58, 255};     // grass dark
    case 'E': return {66, 150, 70, 255};    // grass
    case 'l': return {140, 206, 92, 255};   // grass lit edge
    case 'c': return {40, 110, 170, 255};   // water deep
    case 'C': return {70, 170, 220, 255};   // water / player shot cyan
    case 'i': return {160, 230, 250, 255};  // ice / foam
    case 'r': return {150, 30, 40, 255};    // red dark
    case 'R': return {220, 60, 52, 255};    // red (enemy shot)
    case 'o': return {240, 140, 40, 255};   // orange
    case 'y': return {250, 214, 64, 255};   // yellow (electric, coins)
    case 'Y': return {255, 244, 170, 255};  // pale yellow
    case 'p': return {100, 200, 90, 255};   // poison green
    case 'm': return {200, 60, 190, 255};   // curse magenta
    case 'v': return {90, 60, 140, 255};    // violet
    case 'V': return {150, 110, 200, 255};  // lilac
    case 's': return {230, 180, 150, 255};  // skin
    case 'S': return {190, 130, 110, 255};  // skin shade
    case 'u': return {30, 40, 70, 255};     // navy (UI)
    case 'U': return {60, 80, 130, 255};    // UI panel
    case 'a': return {120, 150, 200, 255};  // UI light
    // Unlisted codes, '.' among them, come out fully transparent.
    default: return {0, 0, 0, 0};
  }
}

void Canvas::set(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  pixels_[static_cast<std::size_t>(y * w_ + x)] = c;
}

// Outside the canvas reads as transparent, which lets outline() look at neighbours beyond the
// border.
Rgba Canvas::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
  return pixels_[static_cast<std::size_t>(y * w_ + x)];
}

void Canvas::fill(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, c);
}

// '.' leaves the pixel below as it was, whereas an unlisted code overwrites it with transparency.
// Rows may differ in length.
void Canvas::draw(int x, int y, const std::vector<std::string>& rows) {
  for (std::size_t j = 0; j < rows.size(); ++j)
    for (std::size_t i = 0; i < rows[j].size(); ++i)
      if (rows[j][i] != '.') set(x + static_cast<int>(i), y + static_cast<int>(j), paletteColour(rows[j][i]));
}

void Canvas::outline(Rgba c) {
  // Neighbours are read from a snapshot; testing the live pixels would count fresh outline as
  // shape and smear it right and down.
  Canvas copy = *this;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (copy.get(x, y).a != 0) continue;
      // Diagonal neighbours don't count, so corners stay open. A shape touching the canvas border
      // gets no outline on that side, as there is no pixel to hold it.
      bool edge = copy.get(x - 1, y).a || copy.get(x + 1, y).a || copy.get(x, y - 1).a || copy.get(x, y + 1).a;
      if (edge) set(x, y, c);
    }
}

bool Canvas::savePng(const std::filesystem::path& file) const {
  // RGBA32 means the bytes lie in memory as r, g, b, a on either endianness, matching the writes
  // below.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return false;
  for (int y = 0; y < h_; ++y) {
    // Step by pitch, in bytes, since SDL may pad rows beyond w_ * 4.
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w_; ++x) {
      Rgba c = get(x, y);
      row[x * 4 + 0] = c.r;
      row[x * 4 + 1] = c.g;
      row[x * 4 + 2] = c.b;
      row[x * 4 + 3] = c.a;
    }
  }
  std::filesystem::create_directories(file.parent_path());
  bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", file.string().c_str(), IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

// Needs at least one row. The first row sets the width, so longer rows are cut off and shorter
// ones leave transparent pixels.
bool savePixelMap(const std::vector<std::string>& rows, const std::filesystem::path& file, bool outlined) {
  Canvas c(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  c.draw(0, 0, rows);
  if (outlined) c.outline(paletteColour('k'));
  return c.savePng(file);
}

// The folder must already exist, because the JSON is opened before savePng() would create it. If
// the JSON stream has failed, no PNG is written.
bool saveSlicedPixelMap(const std::vector<std::string>& rows, const std::filesystem::path& dir,
                        const std::string& name, int border) {
  std::ofstream json(dir / (name + ".json"));
  json << "{\n  \"pixelsPerUnit\": 16,\n  \"frames\": [{\"name\": \"" << name << "\", \"x\": 0, \"y\": 0, \"w\": "
       << rows[0].size() << ", \"h\": " << rows.size() << ", \"border\": [" << border << ", " << border << ", " << border
       << ", " << border << "]}]\n}\n";
  return json.good() && savePixelMap(rows, dir / (name + ".png"));
}

}  // namespace artgen
