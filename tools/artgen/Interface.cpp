/*
 * Turns letter maps into the PNG files of the screen interface, in the ui folder under the given
 * root. The maps are 16 rows of 16 letters, one letter per pixel, and are constants that drawing
 * never changes. They go directly to the pixel map writers, except that the left arrow is first
 * mirrored from the right one, and the button goes through the slicing writer together with its
 * border width. The digits have no map here and come from saveDigits.
 */
#include "tools/artgen/Interface.h"

#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Digits.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;

// Effect sounds: a speaker with two sound waves.
const Rows kSpeaker = {
    "................", "................", "......ww........", ".....www....w...",
    "....wwww..w..w..", "wwwwwwww...w..w.", "wwwwwwww...w..w.", "wwwwwwww...w..w.",
    "wwwwwwww...w..w.", "wwwwwwww...w..w.", "....wwww..w..w..", ".....www....w...",
    "......ww........", "................", "................", "................",
};

// Music: a pair of beamed notes.
const Rows kNote = {
    "................", ".....wwwwwwwwww.", ".....wwwwwwwwww.", ".....w........w.",
    ".....w........w.", ".....w........w.", ".....w........w.", ".....w........w.",
    ".....w........w.", ".....w........w.", "..wwww.....wwww.", ".wwwww....wwwww.",
    ".wwwww....wwwww.", "..www......www..", "................", "................",
};

// Opens the option panel.
const Rows kGear = {
    "................", ".......ww.......", "...ww..ww..ww...", "...wwwwwwwwww...",
    "....wwwwwwww....", "...wwww..wwww...", ".wwwww....wwwww.", ".wwww......wwww.",
    ".wwww......wwww.", ".wwwww....wwwww.", "...wwww..wwww...", "....wwwwwwww....",
    "...wwwwwwwwww...", "...ww..ww..ww...", ".......ww.......", "................",
};

// Closes it.
const Rows kCross = {
    "................", "................", "..ww........ww..", "..www......www..",
    "...www....www...", "....www..www....", ".....wwwwww.....", "......wwww......",
    "......wwww......", ".....wwwwww.....", "....www..www....", "...www....www...",
    "..www......www..", "..ww........ww..", "................", "................",
};

// The stick's anchor: a soft ring.
const Rows kRing = {
    ".....aaaaaa.....", "...aaw....waa...", "..aw........wa..", ".aw..........wa.",
    ".a............a.", "aw............wa", "a..............a", "a..............a",
    "a..............a", "a..............a", "aw............wa", ".a............a.",
    ".aw..........wa.", "..aw........wa..", "...aaw....waa...", ".....aaaaaa.....",
};

// The stick's finger marker: a filled knob.
const Rows kKnob = {
    "................", "................", "......wwww......", "....wwwwwwww....",
    "...wwwwwwwwaa...", "...wwwwwwwwaa...", "..wwwwwwwwaaaa..", "..wwwwwwwaaaaa..",
    "..wwwwwwaaaaaa..", "..wwwwwaaaaaaa..", "...wwaaaaaaaa...", "...waaaaaaaaa...",
    "....aaaaaaaa....", "......aaaa......", "................", "................",
};

// A rounded button frame, nine-sliced with a border of 5.
const Rows kButton = {
    "...kkkkkkkkkk...", "..kaaaaaaaaaak..", ".kaUUUUUUUUUUak.", "kaUUUUUUUUUUUUak",
    "kaUUUUUUUUUUUUak", "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk",
    "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk", "kuUUUUUUUUUUUUuk",
    "kuuUUUUUUUUUUuuk", ".kuuuuuuuuuuuuk.", "..kuuuuuuuuuuk..", "...kkkkkkkkkk...",
};

// The shop's browse buttons: a chevron pointing right (the left one is its mirror).
const Rows kArrowRight = {
    "................", "................", "....ww..........", "....www.........",
    ".....www........", "......www.......", ".......www......", "........www.....",
    "........www.....", ".......www......", "......www.......", ".....www........",
    "....www.........", "....ww..........", "................", "................",
};

// The health bar's heart.
const Rows kHeart = {
    "................", "................", "...RRR....RRR...", "..RwwRR..RRRRR..",
    ".RwwRRRRRRRRRRr.", ".RwRRRRRRRRRRRr.", ".RRRRRRRRRRRRRr.", ".RRRRRRRRRRRRrr.",
    "..RRRRRRRRRRrr..", "...RRRRRRRRrr...", "....RRRRRRrr....", ".....RRRRrr.....",
    "......RRrr......", ".......rr.......", "................", "................",
};

// Takes the rows by value, so the caller's map stays as it was and the copy can be changed in
// place. Each row is reversed while the order of the rows is kept, so column x lands in column 15
// - x of a 16-pixel map: the arrow's top row, with its letters in columns 4 and 5, gets them in
// columns 10 and 11.
Rows mirrored(Rows rows) {
  for (std::string& row : rows) row = std::string(row.rbegin(), row.rend());
  return rows;
}

}  // namespace

bool drawInterface(const std::filesystem::path& root) {
  const auto dir = root / "ui";
  // An existing folder is fine here, so the tool can run again over its own output. A folder that
  // cannot be made throws instead of returning false.
  std::filesystem::create_directories(dir);
  // The && chain stops at the first writer that fails: files written before it stay on disk and
  // those after it are not attempted. The button's border of 5 has to match its map: 16 pixels
  // split into 5 + 6 + 5, and the rounded, shaded corners lie wholly in the outer fives. Rows 5 to
  // 10 are identical and so are columns 5 to 10, so the middle can stretch without distorting the
  // frame; a redrawn corner must keep within that border.
  return savePixelMap(kSpeaker, dir / "speaker.png", true) && savePixelMap(kNote, dir / "note.png", true) &&
         savePixelMap(kGear, dir / "gear.png", true) && savePixelMap(kCross, dir / "cross.png", true) &&
         savePixelMap(kRing, dir / "ring.png") && savePixelMap(kKnob, dir / "knob.png", true) &&
         saveSlicedPixelMap(kButton, dir, "button", 5) && savePixelMap(kArrowRight, dir / "arrow_right.png", true) &&
         savePixelMap(mirrored(kArrowRight), dir / "arrow_left.png", true) && savePixelMap(kHeart, dir / "heart.png", true) &&
         saveDigits(dir, "hp_digits", 'w');
}

}  // namespace artgen
