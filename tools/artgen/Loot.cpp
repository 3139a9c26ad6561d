#include "tools/artgen/Loot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;

// 9 × 9 with its outline: a gold coin lit from the upper left, a stamped bar in its middle.
const Rows kCoin = {
    ".........", "...yyy...", "..yYYyo..", ".yYwyyyo.", ".yYyoyyo.",
    ".yyyoyyo.", "..yyyyo..", "...ooo...", ".........",
};

// 10 × 12 with its outline: a glass bottle of red tonic with a cork and a white cross.
const Rows kMedicine = {
    "..........", "....bb....", "....nn....", "...iwwi...", "..iRRRRi..", ".iRRwRRRi.",
    ".iRwwwRRi.", ".iRRwRRri.", ".irRRRRri.", "..irrrri..", "...iiii...", "..........",
};

/// A round soft light: `core` within `solid` pixels of the middle, fading to nothing at `reach`.
Canvas softLight(int size, float solid, float reach, Rgba core, Rgba halo) {
  Canvas c(size, size);
  const float middle = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - middle, y + 0.5f - middle);
      if (d < solid) {
        c.set(x, y, core);
      } else if (d < reach) {
        Rgba faded = halo;
        faded.a = static_cast<std::uint8_t>(std::lround(halo.a * (1 - (d - solid) / (reach - solid))));
        c.set(x, y, faded);
      }
    }
  return c;
}

/// The mote of stat-raising dust: a white spark in a lilac glow.
Canvas dustMote() {
  Canvas c = softLight(12, 1.6f, 6, paletteColour('w'), paletteColour('V'));
  Rgba ring = paletteColour('Y');
  ring.a = 230;
  for (auto [x, y] : {std::pair{5, 3}, {6, 3}, {3, 5}, {3, 6}, {8, 5}, {8, 6}, {5, 8}, {6, 8}}) c.set(x, y, ring);
  return c;
}

/// The light rim behind a coin or a medicine, smaller than a weapon pickup's.
Canvas lootGlow() {
  Rgba inner = paletteColour('Y');
  inner.a = 90;
  return softLight(14, 3, 7, inner, inner);
}

}  // namespace

bool drawLoot(const std::filesystem::path& root) {
  const auto dir = root / "loot";
  std::filesystem::create_directories(dir);
  return savePixelMap(kCoin, dir / "coin.png", true) && savePixelMap(kMedicine, dir / "medicine.png", true) &&
         dustMote().savePng(dir / "dust.png") && lootGlow().savePng(dir / "glow.png");
}

}  // namespace artgen
