#pragma once
// A small RGBA pixel canvas with the game's palette, pixel maps drawn from text, and PNG output.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// The shared palette (about 32 colours), by one-letter codes used in pixel maps.
/// '.' is transparent.
Rgba paletteColour(char code);

class Canvas {
 public:
  Canvas(int width, int height) : w_(width), h_(height), pixels_(static_cast<std::size_t>(width * height)) {}
  int width() const { return w_; }
  int height() const { return h_; }
  void set(int x, int y, Rgba c);
  Rgba get(int x, int y) const;
  void fill(int x, int y, int w, int h, Rgba c);
  /// Draws rows of palette codes with their top-left at (x, y).
  void draw(int x, int y, const std::vector<std::string>& rows);
  /// Adds a one-pixel dark outline around every opaque pixel.
  void outline(Rgba c);
  bool savePng(const std::filesystem::path& file) const;

 private:
  int w_, h_;
  std::vector<Rgba> pixels_;
};

/// Draws a pixel map (optionally with the dark outline) and writes it as a PNG.
bool savePixelMap(const std::vector<std::string>& rows, const std::filesystem::path& file, bool outlined = false);
/// Writes a one-frame sheet whose sidecar JSON gives the nine-slice border on every side.
bool saveSlicedPixelMap(const std::vector<std::string>& rows, const std::filesystem::path& dir,
                        const std::string& name, int border);

}  // namespace artgen
