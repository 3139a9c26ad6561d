/*
 * Draws the element icons from letter maps into one horizontal sheet and writes a JSON list of
 * where each icon's cell lies. One loop does both, so the picture and the list share the table's
 * order and the same x for each cell. The result is true only if the PNG was saved and the JSON
 * stream is good.
 */
#include "tools/artgen/Icons.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;

struct Icon {
  const char* name;
  Rows rows;
};

// 7 × 7 each, in element order (Electric 1 … Thermal 5): inline sprite N is element N + 1.
const std::array<Icon, 5> kIcons = {{
    {"electric", {"....yy.", "...yy..", "..yy...", ".yyyyy.", "...yy..", "..yy...", ".yY...."}},
    {"poison", {"..nnn..", "...h...", "..hph..", ".ppppp.", "ppwpppp", "ppppppp", ".ppppp."}},
    {"water", {"...C...", "...C...", "..CCC..", ".CCCCC.", ".CiCCC.", ".CCCCC.", "..CCC.."}},
    {"curse", {".mmmmm.", "mmmmmmm", "mkkmkkm", "mkkmkkm", "mmmkmmm", ".mmmmm.", ".m.m.m."}},
    {"thermal", {"...R...", "..RR...", "..RoR..", ".RRoRR.", ".RoyoR.", "RRoyoRR", ".RRRRR."}},
}};

constexpr int kCell = 9;  // the icon and its one-pixel outline

}  // namespace

bool drawIcons(const std::filesystem::path& root) {
  const auto dir = root / "icons";
  std::filesystem::create_directories(dir);
  Canvas sheet(kCell * static_cast<int>(kIcons.size()), kCell);
  std::string frames;
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    // Poison, at index 1, gets x = 9: its seven columns fill 10 to 16, which leaves 9 and 17 free
    // for its outline beside the neighbouring cells.
    const int x = static_cast<int>(i) * kCell;
    sheet.draw(x + 1, 1, kIcons[i].rows);
    frames += std::string(i ? ",\n" : "") + "    {\"name\": \"" + kIcons[i].name + "\", \"x\": " + std::to_string(x) +
              ", \"y\": 0, \"w\": " + std::to_string(kCell) + ", \"h\": " + std::to_string(kCell) + "}";
  }
  sheet.outline(paletteColour('k'));
  std::ofstream json(dir / "elements.json");
  json << "{\n  \"pixelsPerUnit\": 16,\n  \"frames\": [\n" << frames << "\n  ]\n}\n";
  return sheet.savePng(dir / "elements.png") && json.good();
}

}  // namespace artgen
