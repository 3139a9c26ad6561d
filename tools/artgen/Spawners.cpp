// The spawners and the bird. The nest is a bowl of woven twigs with two pale eggs; the portal an
// upright violet ring with a lilac swirl and a dark heart. The sparrow is a round brown bird with
// a pale belly, flapping in four frames. The bird's poop is a white blob with a grey swirl: held,
// as its icon (larger, on nothing), and as the small splat it throws.
#include "tools/artgen/Spawners.h"

#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Sheet.h"

namespace artgen {
namespace {

// Turns character maps into the PNGs of the two spawners, the sparrow and its poop. Each string is
// one row of pixels and each character a palette code, with '.' left open. The still pictures go
// straight from their map to a file, while the sparrow's maps first become canvases that are saved
// together as one sheet. The maps are constants, so a run depends only on the root folder it is
// given.
const std::vector<std::string> kNest = {
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    "..........www...........", ".........wwhww.www......", ".........whhwwwhhw......",
    "....BnB..wwwwwwwww.BnB..", "...BnnBnBBnBBnBBnBnnnB..", "..BnBbnBnbBnbBnBbnBnBnB.",
    "..bBnBbBnBbBnBbBnBbBnBb.", "...bbBnBbBnBbBnBbBnBbb..", ".....bbbBbbBbbBbbBbb....",
    "........bbbbbbbbb.......",
};

// 24 × 22. The lilac line inside the ring is left open on its right for two rows below the heart's
// middle, and its lower end starts one column further out; that gap makes it a swirl and not a
// second closed ring.
const std::vector<std::string> kPortal = {
    "........vvvvvvvv........", "......vvVVVVVVVVvv......", ".....vVVvvvvvvvvVVv.....",
    "....vVvvKKKKKKKKvvVv....", "...vVvvKKKKKKKKKKvvVv...", "...vVvKKKKVVVVKKKKvVv...",
    "..vVvKKKKVKKKKVKKKKvVv..", "..vVvKKKVKKKKKKVKKKvVv..", "..vVvKKKVKKmmKKVKKKvVv..",
    "..vVvKKKVKmkkmKVKKKvVv..", "..vVvKKKVKmkkmKKKKKvVv..", "..vVvKKKVKKmmKKKKKKvVv..",
    "..vVvKKKKVKKKKKKVKKvVv..", "..vVvKKKKKVVVVVVKKKvVv..", "..vVvKKKKKKKKKKKKKKvVv..",
    "...vVvKKKKKKKKKKKKvVv...", "...vVvvKKKKKKKKKKvvVv...", "....vVvvKKKKKKKKvvVv....",
    ".....vVVvvvvvvvvVVv.....", "......vvVVVVVVVVvv......", "........vvvvvvvv........",
    "........................",
};

// The sparrow's flap: wings up, level, down, level.
const std::vector<std::vector<std::string>> kSparrow = {
    {"................", "....B...........", "....BB..........", ".....BB.........", ".....BnB..BBB...",
     "......BBBBnBBk..", ".....BnnnnBBkyo.", "....BnnnwwwBB...", "...BB.nwwwwwB...", "..B....wwwwB....",
     ".........B.B....", "................", "................", "................", "................",
     "................"},
    {"................", "................", "................", "................", "..........BBB...",
     "......BBBBnBBk..", "..BBBBnnnnBBkyo.", "....BBnnwwwBB...", "...BB..wwwwwB...", "..B....wwwwB....",
     ".........B.B....", "................", "................", "................", "................",
     "................"},
    {"................", "................", "................", "................", "..........BBB...",
     "......BBBBnBBk..", ".....BnnnnBBkyo.", "....BBnnwwwBB...", "...BBBBwwwwwB...", "..B..BBBwwwB....",
     "......BB.B.B....", "......B.........", "................", "................", "................",
     "................"},
    {"................", "................", "................", "................", "..........BBB...",
     "......BBBBnBBk..", "..BBBBnnnnBBkyo.", "....BBnnwwwBB...", "...BB..wwwwwB...", "..B....wwwwB....",
     ".........B.B....", "................", "................", "................", "................",
     "................"},
};

// 16 × 16, but the blob fills only 9 × 7 pixels of it, leaving a wide empty margin.
const std::vector<std::string> kPoopHeld = {
    "................", "................", "................", "................", "................",
    ".......w........", "......whw.......", ".....wwhww......", "....whhwwhw.....", "....wwwwwww.....",
    "...whhhwhhhw....", "...wwwwwwwww....", "................", "................", "................",
    "................",
};

// The same 16 × 16 size as the held map, with the blob grown to 12 × 12 and a grey row closing its
// base.
const std::vector<std::string> kPoopIcon = {
    "................", "................", ".......ww.......", "......whww......", ".....wwhhww.....",
    ".....whwwww.....", "....wwwhhhww....", "....whwwwwhw....", "...wwhhhhwwww...", "...whwwwwhhhw...",
    "..wwwwhhhwwwww..", "..whhwwwwwhhhw..", "..wwwwwwwwwwww..", "...GGGGGGGGGG...", "................",
    "................",
};

// 8 × 8, with the blob against the top and left edges and the two bottom rows empty.
const std::vector<std::string> kSplat = {"..ww....", ".whww...", "wwhhww..", "whwwhww.", ".wwwwhw.", "..wwww..", "........", "........"};

// Gives one canvas per flap map, in the order of kSparrow, which becomes the frame number in the
// sheet. The bird is drawn facing right only, since the sheet adds the mirrored frames.
std::vector<Canvas> sparrowFrames() {
  std::vector<Canvas> cells;
  for (const auto& rows : kSparrow) {
    // A fresh canvas for each pose keeps the last pose's wings out of the next. The size is fixed,
    // so a new flap map has to be 16 × 16 too.
    Canvas c(16, 16);
    c.draw(0, 0, rows);
    cells.push_back(c);
  }
  return cells;
}

}  // namespace

bool drawSpawners(const std::filesystem::path& root) {
  const auto enemies = root / "enemies", weapons = root / "weapons";
  // Both folders must exist before the first save. An existing folder is fine, but one that can't
  // be created throws, so that failure doesn't come back as false.
  std::filesystem::create_directories(enemies);
  std::filesystem::create_directories(weapons);
  // The chain stops at the first failed save: if portal.png fails, nest.png stays on disk, and the
  // sparrow and the three poop pictures are not attempted.
  return savePixelMap(kNest, enemies / "nest.png", true) && savePixelMap(kPortal, enemies / "portal.png", true) &&
         saveMoveSheet(enemies, "sparrow", sparrowFrames()) && savePixelMap(kPoopHeld, weapons / "birds_poop.png", true) &&
         savePixelMap(kPoopIcon, weapons / "birds_poop_icon.png", true) &&
         savePixelMap(kSplat, weapons / "poop_splat.png", true);
}

}  // namespace artgen
