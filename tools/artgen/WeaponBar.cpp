#include "tools/artgen/WeaponBar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;
constexpr int kCell = 18;  // drawn at four times its size: a 72-pixel cell of the bar

/// A square cell with cut corners: `edge` on its outer ring, then `lit` along the top and left,
/// `shade` along the bottom and right, and `inside` in the middle ('.' leaves it open).
Rows cell(char edge, char lit, char shade, char inside) {
  Rows rows(kCell, std::string(kCell, inside));
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const int fromEdge = std::min(std::min(x, y), std::min(kCell - 1 - x, kCell - 1 - y));
      const bool corner = std::min(x, kCell - 1 - x) + std::min(y, kCell - 1 - y) < 2;
      char& pixel = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (corner) {
        pixel = '.';
      } else if (fromEdge == 0) {
        pixel = edge;
      } else if (fromEdge == 1) {
        pixel = (x <= y && x + y < kCell - 1) || y == 1 ? lit : shade;
      }
    }
  }
  return rows;
}

// Dropping a weapon: an arrow down onto the ground.
const Rows kDrop = {
    "................", "......wwww......", "......wwww......", "......wwww......",
    "......wwww......", "......wwww......", "...wwwwwwwwww...", "....wwwwwwww....",
    ".....wwwwww.....", "......wwww......", ".......ww.......", "................",
    ".ww..........ww.", ".ww..........ww.", ".wwwwwwwwwwwwww.", "................",
};

}  // namespace

bool drawWeaponBar(const std::filesystem::path& root) {
  const auto dir = root / "ui";
  std::filesystem::create_directories(dir);
  // The slot: a dark well inside a light rim; the drop area's: a red well; the selection frame: a
  // white ring tinted by the bar.
  return savePixelMap(cell('k', 'a', 'U', 'u'), dir / "slot.png") &&
         savePixelMap(cell('k', 'a', 'U', 'r'), dir / "dropslot.png") &&
         savePixelMap(cell('k', 'w', 'w', '.'), dir / "select.png") && savePixelMap(kDrop, dir / "drop.png", true);
}

}  // namespace artgen
