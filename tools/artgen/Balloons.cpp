#include "tools/artgen/Balloons.h"

#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;

// 16 × 16, nine-sliced with a border of 4: a white body, a dark rim that reads on the pale sky,
// the dusk and the night alike, and a soft grey shade along the bottom.
const Rows kBalloon = {
    "...kkkkkkkkkk...", "..kwwwwwwwwwwk..", ".kwwwwwwwwwwwwk.", "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwk", ".khwwwwwwwwwwhk.", "..khhhhhhhhhhk..", "...kkkkkkkkkk...",
};

// 7 × 4: the tail under the body; its top row covers the body's bottom rim.
const Rows kTail = {"khhhhhk", ".khhhk.", "..khk..", "...k..."};

// One frame with a pivot, and a nine-slice border when given.
bool saveFrame(const Rows& rows, const std::filesystem::path& dir, const std::string& name, float pivotY,
               int border) {
  std::ofstream json(dir / (name + ".json"));
  json << "{\n  \"pixelsPerUnit\": 16,\n  \"frames\": [{\"name\": \"" << name << "\", \"x\": 0, \"y\": 0, \"w\": "
       << rows[0].size() << ", \"h\": " << rows.size() << ", \"pivot\": [0.5, " << pivotY << "]";
  if (border > 0) json << ", \"border\": [" << border << ", " << border << ", " << border << ", " << border << "]";
  json << "}]\n}\n";
  return json.good() && savePixelMap(rows, dir / (name + ".png"));
}

// 16 × 24: the hub's guide, an old sage in a lilac robe and hood with a white beard, leaning on a
// staff topped by a cyan gem.
const Rows kGuide = {
    "................", "....vvvv....C...", "...vVVVVv..CiC..", "..vVVVVVVv..C...",
    "..vVsssssv..n...", "..vskssksv..n...", "..vsssssSv..n...", "...wwwwww...n...",
    "..wwwwwwww..n...", "..vwwwwwwv.sn...", ".vVVwwwwVVvsn...", ".vVVVwwVVVVvn...",
    ".vVVVVVVVVVvn...", ".vVVVyVVVVVvn...", ".vVVVVVVVVVvn...", ".vVVVVVVVVVvn...",
    "..vVVVVVVVVvn...", "..vVVVVVVVVvn...", "..vVVVVVVVVvn...", "..vVVVVVVVVvn...",
    "..vvVVVVVVvvn...", "...bb....bb.n...", "...bb....bb.n...", "................",
};

// 12 × 12: the wisp that greets the knight at the start of a stage, a pale glowing drop.
const Rows kWisp = {
    "............", "....iiii....", "...iCCCCi...", "..iCwwwwCi..", "..iwkwwkwi..", "..iwwwwwwi..",
    "..iCwwwwCi..", "...iCCCCi...", "....iCCi....", ".....iCi....", "......i.....", "............",
};

}  // namespace

bool drawBalloons(const std::filesystem::path& root) {
  const auto dir = root / "ui";
  std::filesystem::create_directories(dir);
  const auto speakers = root / "speakers";
  std::filesystem::create_directories(speakers);
  return saveFrame(kBalloon, dir, "balloon", 0, 4) && saveFrame(kTail, dir, "balloon_tail", 1, 0) &&
         savePixelMap(kGuide, speakers / "guide.png", true) && savePixelMap(kWisp, speakers / "wisp.png", true);
}

}  // namespace artgen
