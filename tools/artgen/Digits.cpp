/*
 * Builds a strip of ten digits in one palette colour, with a JSON file naming a frame for each.
 * Glyphs are recoloured, drawn side by side and outlined together in a single pass, while the
 * frame text grows in the same loop, so picture and frames share one spacing.
 */
#include "tools/artgen/Digits.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;

const std::vector<Rows> kDigits = {
    {".www.", "w...w", "w..ww", "w.w.w", "ww..w", "w...w", ".www."},
    {"..w..", ".ww..", "..w..", "..w..", "..w..", "..w..", ".www."},
    {".www.", "w...w", "....w", "...w.", "..w..", ".w...", "wwwww"},
    {".www.", "w...w", "....w", "..ww.", "....w", "w...w", ".www."},
    {"...w.", "..ww.", ".w.w.", "w..w.", "wwwww", "...w.", "...w."},
    {"wwwww", "w....", "wwww.", "....w", "....w", "w...w", ".www."},
    {"..ww.", ".w...", "w....", "wwww.", "w...w", "w...w", ".www."},
    {"wwwww", "....w", "...w.", "..w..", ".w...", ".w...", ".w..."},
    {".www.", "w...w", "w...w", ".www.", "w...w", "w...w", ".www."},
    {".www.", "w...w", "w...w", ".wwww", "....w", "...w.", ".ww.."},
};

// Takes the rows by value, so the shared glyphs keep their 'w' for the next colour.
Rows recoloured(Rows rows, char code) {
  for (std::string& row : rows) std::replace(row.begin(), row.end(), 'w', code);
  return rows;
}

}  // namespace

bool saveDigits(const std::filesystem::path& dir, const std::string& name, char code) {
  Canvas sheet(7 * 10, 9);
  std::string frames;
  for (int d = 0; d < 10; ++d) {
    // The one-pixel margin leaves room for the outline. Digit 3 has its cell at x 21 to 27 and its
    // glyph at 22 to 26, so its outline stays inside its own frame.
    sheet.draw(d * 7 + 1, 1, recoloured(kDigits[static_cast<std::size_t>(d)], code));
    frames += std::string(d ? ",\n" : "") + "    {\"name\": \"digit_" + std::to_string(d) + "\", \"x\": " +
              std::to_string(d * 7) + ", \"y\": 0, \"w\": 7, \"h\": 9}";
  }
  sheet.outline(paletteColour('k'));
  std::ofstream json(dir / (name + ".json"));
  json << "{\n  \"pixelsPerUnit\": 16,\n  \"frames\": [\n" << frames << "\n  ]\n}\n";
  return sheet.savePng(dir / (name + ".png")) && json.good();
}

}  // namespace artgen
