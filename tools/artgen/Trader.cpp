// The travelling trader, drawn facing right: a red hooded cloak whose shadowed opening shows two
// glinting eyes, a tan pack with a rolled blanket on the back, and a staff with a lantern in
// front. Idling, the cloak breathes (the upper body sinks a pixel and rises) and the lantern
// sways and flickers. Red against the meadow's greens and the cave's grey violets, with the
// warm lantern, it reads on both backdrops.
#include "tools/artgen/Trader.h"

#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Sheet.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;
constexpr int kW = 20, kH = 24;

// The body without staff and lantern, 20 × 24; the bottom row stays free for the outline.
const Rows kBody = {
    "....................",  //
    "........rrr.........",  //
    ".......rRRRr........",  //
    "..VVV.rRRRRRr.......",  //
    ".VaVVVrRRRRRRr......",  //
    ".VVVVrRRRKKKKRr.....",  //
    ".nnnnrRRKKKKKKr.....",  //
    "nBBBBrRRKKYKKYr.....",  //
    "nBbBBrRRKKKsKKr.....",  //
    "nBBBBrRRRKKKKRr.....",  //
    "nBBbBrrRRRRRRRr.....",  //
    "nBBBBrRrRRRRRRRr....",  //
    "nbBBBrRRrRRRRRRRr...",  //
    "nBBBbrRRRrRRRRRRr...",  //
    "nBBBBrRRRRrRRRRRr....",  //
    "nbbbbrRRRRRrRRRRr...",  //
    ".nbb.rRRRRRRRRRRRr..",  //
    "....rRRRRRRRRRRRRr..",  //
    "....rRRRRRRRRRRRRr..",  //
    "...rRRRRRRRRRRRRRRr.",  //
    "...rrRRRRRRRRRRRRrr.",  //
    "....rrrrrrrrrrrrrr..",  //
    ".....KKK.....KKK....",  //
    "....................",  //
};

/// One idle frame: the body, sunk by `sink` pixels above the waist, and the lantern staff with
/// the lantern `sway` pixels aside and its flame lit `flame`.
Canvas frame(int sink, int sway, char flame) {
  Canvas c(kW, kH);
  constexpr int kWaist = 16;  // rows from here down stay put
  for (int y = 0; y < kH - 1; ++y) {
    const int from = y < kWaist ? y - sink : y;
    if (from < 0) continue;
    c.draw(0, y, {kBody[static_cast<std::size_t>(from)]});
  }
  // The staff, held at the hand, from the crook down to the ground, in front of the cloak.
  for (int y = 3; y < kH - 2; ++y) c.set(15, y, paletteColour(y % 5 == 0 ? 'b' : 'n'));
  c.set(16, 2, paletteColour('n'));
  c.set(17, 2, paletteColour('n'));
  c.set(18, 3, paletteColour('b'));
  // The lantern hangs from the crook.
  const int x = 17 - sway;
  c.set(x + 1, 4, paletteColour('K'));
  c.draw(x, 5, {"kyk", "y" + std::string(1, flame) + "y", "kyk"});
  // The hand round the staff.
  c.set(14, 13, paletteColour('s'));
  c.set(16, 13, paletteColour('S'));
  return c;
}

// The trade board: a wooden plank frame round a dark inner panel, nine-sliced with a 5-pixel border.
const Rows kBoard = {
    "..kkkkkkkkkkkk..", ".knnnnnnnnnnnnk.", "knnBBBBBBBBBBnnk", "knBBbBBBBBbBBBnk",
    "knBBkkkkkkkkBBnk", "knBkuuuuuuuukBnk", "knBkuuuuuuuukBnk", "knBkuuuuuuuukBnk",
    "knBkuuuuuuuukBnk", "knBkuuuuuuuukBnk", "knBkuuuuuuuukBnk", "knBBkkkkkkkkBBnk",
    "knBBBbBBBBBBbBnk", "kbnBBBBBBBBBBnbk", ".kbbbbbbbbbbbbk.", "..kkkkkkkkkkkk..",
};

}  // namespace

bool drawTrader(const std::filesystem::path& root) {
  const auto npc = root / "npc", ui = root / "ui";
  std::filesystem::create_directories(npc);
  std::filesystem::create_directories(ui);
  struct Pose {
    int sink, sway;
    char flame;
  };
  const Pose poses[] = {{0, 0, 'Y'}, {0, 1, 'w'}, {1, 1, 'Y'}, {1, 0, 'o'}};
  SheetWriter sheet("trader", kW, kH, 4, 1);
  for (int f = 0; f < 4; ++f) sheet.add("stand", 0, f, frame(poses[f].sink, poses[f].sway, poses[f].flame));
  return sheet.save(npc) && saveSlicedPixelMap(kBoard, ui, "trade_board", 5);
}

}  // namespace artgen
