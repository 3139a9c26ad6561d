/*
 * Draws the sandbox scene's sprites from character maps, in which each string is a row of pixels
 * and each letter a palette code. The maps are constants except for the two water tiles, which
 * waterTile builds. drawSandbox makes the folder first, then saves the maps one after another and
 * the digits last, stopping at the first save that fails.
 */
#include "tools/artgen/Sandbox.h"

#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Digits.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;

// Rows 0 to 4 are the top layer. Rows 5 to 15 repeat rows 0 to 10 of kSoil, so a change to the
// speckles in one map has to be made in the other to keep them alike.
const Rows kGround = {
    "llllllllllllllll", "lEElEEEElEEEElEE", "EEEEeEEEEEeEEEEE", "eEeeBeeEeeeBeeEe",
    "BeBBBBBeBBBBBBeB", "BBBBBBBBBnBBBBBB", "BBbBBBBBBBBBbBBB", "BBBBBnBBBBBBBBBB",
    "BBBBBBBBbBBBBBnB", "BnBBBBBBBBBBBBBB", "BBBBbBBBBBnBBBBB", "BBBBBBBBBBBBBBBB",
    "BBBnBBBBBbBBBBBB", "BBBBBBBBBBBBBnBB", "BbBBBBnBBBBBBBBB", "BBBBBBBBBBBBBBBB",
};

const Rows kSoil = {
    "BBBBBBBBBnBBBBBB", "BBbBBBBBBBBBbBBB", "BBBBBnBBBBBBBBBB", "BBBBBBBBbBBBBBnB",
    "BnBBBBBBBBBBBBBB", "BBBBbBBBBBnBBBBB", "BBBBBBBBBBBBBBBB", "BBBnBBBBBbBBBBBB",
    "BBBBBBBBBBBBBnBB", "BbBBBBnBBBBBBBBB", "BBBBBBBBBBBBBBBB", "BBBBBBbBBBBBBnBB",
    "BBnBBBBBBBBBBBBB", "BBBBBBBBBnBBbBBB", "BBBbBBBBBBBBBBBB", "BBBBBBBnBBBBBBBB",
};

// Only eight rows high, half a ground tile: the plank takes rows 0 to 4 and the supports under its
// two ends rows 5 to 7.
const Rows kPlatform = {
    "kkkkkkkkkkkkkkkk", "nnnnnnnnnnnnnnnn", "nBnnnnnnBnnnnnnn", "BBBBBBBBBBBBBBBB",
    "kkkkkkkkkkkkkkkk", ".kb..........bk.", ".kb..........bk.", "..k..........k..",
};

const Rows kCrate = {
    "kkkkkkkkkkkkkkkk", "knnnnnnnnnnnnnnk", "knBBBBBBBBBBBBnk", "knBnBBBBBBBBnBnk",
    "knBBnBBBBBBnBBnk", "knBBBnBBBBnBBBnk", "knBBBBnBBnBBBBnk", "knBBBBBnnBBBBBnk",
    "knBBBBBnnBBBBBnk", "knBBBBnBBnBBBBnk", "knBBBnBBBBnBBBnk", "knBBnBBBBBBnBBnk",
    "knBnBBBBBBBBnBnk", "knBBBBBBBBBBBBnk", "knnnnnnnnnnnnnnk", "kkkkkkkkkkkkkkkk",
};

const Rows kBall = {
    ".....kkkkkk.....", "...kkRRRRRRkk...", "..kRRwwRRRRRRk..", ".kRRwwRRRRRRRRk.",
    ".kRwwRRRRRRRRRk.", "kRRwRRRRRRRRRRrk", "kRRRRRRRRRRRRRrk", "kRRRRRRRRRRRRRrk",
    "kRRRRRRRRRRRRRrk", "kRRRRRRRRRRRRrrk", "kRRRRRRRRRRRRrrk", ".kRRRRRRRRRRrrk.",
    ".krRRRRRRRRrrrk.", "..krrRRRRrrrrk..", "...kkrrrrrrkk...", ".....kkkkkk.....",
};

const Rows kSword = {
    "..............kk", ".............kik", "............kiCk", "...........kiCk.",
    "..........kiCk..", ".........kiCk...", "........kiCk....", "...kk..kiCk.....",
    "...kyk.kCk......", "....kykCk.......", ".....kyk........", "....kbkyk.......",
    "...kbk.kyk......", "..kbk...kk......", ".kyk............", "..k.............",
};

const Rows kGlow = {
    "......YYYY......", "....YY....YY....", "...Y........Y...", "..Y..........Y..",
    ".Y............Y.", ".Y............Y.", "Y..............Y", "Y..............Y",
    "Y..............Y", "Y..............Y", ".Y............Y.", ".Y............Y.",
    "..Y..........Y..", "...Y........Y...", "....YY....YY....", "......YYYY......",
};

const Rows kSpark = {"..Y..", ".YwY.", "YwwwY", ".YwY.", "..Y.."};

// Outline, highlight and shade stay within the outer four rows and columns, inside the 5 that
// drawSandbox passes for slicing. Detail drawn deeper would break up the flat middle.
const Rows kPanel = {
    "..kkkkkkkkkkkk..", ".kaaaaaaaaaaaak.", "kaUUUUUUUUUUUUak", "kaUUUUUUUUUUUUak",
    "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk",
    "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk", "kUUUUUUUUUUUUUUk",
    "kuUUUUUUUUUUUUuk", "kuuUUUUUUUUUUuuk", ".kuuuuuuuuuuuuk.", "..kkkkkkkkkkkk..",
};

const Rows kBalloon = {
    "..kkkkkkkkkkkk..", ".kwwwwwwwwwwwwk.", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk",
    "khwwwwwwwwwwwwhk", "khhwwwwwwwwwwhhk", ".khhhhhhhhhhhhk.", "..kkkkkkkkkkkk..",
};

// The surface tile has ripples in rows 0 and 1, plain 'C' in rows 2 to 7 and 'c' from row 8 down;
// the deep tile is 'c' throughout but for row 5.
Rows waterTile(bool surface) {
  Rows rows(16, std::string(16, 'C'));
  if (surface) {
    rows[0] = "iiCCiiiCCCiiCCii";
    rows[1] = "CiiiCCiiiiCCiiiC";
  }
  for (int y = surface ? 8 : 0; y < 16; ++y) rows[static_cast<std::size_t>(y)] = std::string(16, 'c');
  // Set after the loop, which starts at row 0 for the deep tile and would overwrite it.
  if (!surface) rows[5] = "cccCcccccccCcccc";
  return rows;
}

}  // namespace

bool drawSandbox(const std::filesystem::path& root) {
  const auto dir = root / "sandbox";
  // An existing folder is no error, but a failure here throws instead of returning false.
  std::filesystem::create_directories(dir);
  bool ok = savePixelMap(kGround, dir / "ground.png") && savePixelMap(kSoil, dir / "soil.png") &&
            savePixelMap(kPlatform, dir / "platform.png") && savePixelMap(waterTile(true), dir / "water.png") &&
            savePixelMap(waterTile(false), dir / "water_deep.png") && savePixelMap(kCrate, dir / "crate.png") &&
            savePixelMap(kBall, dir / "ball.png") && savePixelMap(kSword, dir / "sword.png") && savePixelMap(kGlow, dir / "glow.png") &&
            savePixelMap(kSpark, dir / "spark.png") && saveSlicedPixelMap(kPanel, dir, "panel", 5) &&
             saveSlicedPixelMap(kBalloon, dir, "balloon", 5);
  // Digits are skipped once an earlier save has failed; files written before that stay on disk.
  return ok && saveDigits(dir, "digits", 'w');
}

}  // namespace artgen
