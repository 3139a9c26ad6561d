// The player: a small armoured knight, 16 x 24 pixels, drawn facing right from parts (cape,
// legs, torso, helmet) posed per frame; the left-facing frames are mirror images. Each body
// style is the same drawing through a colour swap. The wings are bones with feathers drawn as lines.
#include "tools/artgen/Player.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Sheet.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;
using Recolour = std::map<char, char>;

constexpr int kBodyW = 16, kBodyH = 24;
constexpr int kWingSize = 32;

// Parts on a 14 x 22 grid whose top-left sits at (1, 1) of the cell, facing right.
const Rows kHelmet = {
    "...RRR........", ".RRRRwwwhh....", "RRr.hwhhhhh...", "Rr.hhhhhhhhG..",
    "r..hhhhkkkkG..", "...hhhhkiikG..", "...GhhhhhhhG..", "....GGGGGGG...",
};
const Rows kTorso = {
    "...wwhhhhwh...", "...whCCCCGhh..", "...hhCwCCGhh..", "...GhCCCCGGh..",
    "...GnnynnnGG..", "....GcCCcG....", "....GcccCG....",
};
constexpr int kTorsoTop = 8;
constexpr int kLegTop = 15;

struct Cape {
  int top;  // grid row of its first line
  Rows rows;
};
const Cape kCapeHang = {8, {"..RR", ".RRR", ".RRr", ".RRr", ".RRr", ".Rrr", ".rr.", ".r.."}};
const Cape kCapeWave = {8, {"..RR", "RRRR", "RRRr", ".RRr", "RRrr", "Rr..", "r..."}};
const Cape kCapeFlap = {8, {"..RR", ".RRR", "RRRr", "RRr.", "Rrr.", "rr..", "r..."}};
const Cape kCapeTrail = {8, {"..RR", ".RRR", ".RRr", ".RRr", ".RRr", ".RRr", ".Rrr", ".Rr.", "..r."}};
const Cape kCapeRise = {4, {"R...", "RR..", "RRr.", ".RRr", "..RR"}};
const Cape kCapeRiseHigh = {3, {"R...", "RR..", "RRr.", "RRRr", ".RRr", "..RR"}};

struct Leg {
  int hip;       // grid column of the thigh's left edge
  int foot;      // grid column of the boot's left edge
  int lift = 0;  // rows the foot is drawn above the ground
};

struct Pose {
  int bob;  // rows the upper body sinks
  Leg back, front;
  const Cape* cape;
};

struct Animation {
  const char* state;  // file-name stem: stand, move, jump, fall
  std::vector<Pose> poses;
};

const std::vector<Animation> kBodyAnimations = {
    {"stand", {{0, {4, 4}, {7, 7}, &kCapeHang}, {1, {4, 4}, {7, 7}, &kCapeHang}}},
    {"move",
     {{0, {4, 2}, {7, 9}, &kCapeWave},
      {1, {4, 5, 2}, {7, 6}, &kCapeFlap},
      {0, {4, 8}, {7, 3}, &kCapeWave},
      {1, {4, 4}, {7, 7, 2}, &kCapeFlap}}},
    {"jump", {{0, {4, 3, 2}, {7, 9, 3}, &kCapeTrail}, {0, {4, 3, 3}, {7, 9, 2}, &kCapeTrail}}},
    {"fall", {{0, {4, 2}, {7, 9, 1}, &kCapeRise}, {0, {4, 2, 1}, {7, 9}, &kCapeRiseHigh}}},
};

// Draws palette rows through a colour swap, with the grid's origin at (ox, oy).
struct Painter {
  Canvas& canvas;
  const Recolour& recolour;
  int ox, oy;

  void pixel(int x, int y, char code) const {
    auto swap = recolour.find(code);
    canvas.set(ox + x, oy + y, paletteColour(swap == recolour.end() ? code : swap->second));
  }
  void rows(int x, int y, const Rows& lines) const {
    for (std::size_t j = 0; j < lines.size(); ++j)
      for (std::size_t i = 0; i < lines[j].size(); ++i)
        if (lines[j][i] != '.') pixel(x + static_cast<int>(i), y + static_cast<int>(j), lines[j][i]);
  }
};

// A leg from the hip (under the torso) slanting to its boot; the far leg is drawn darker.
void drawLeg(const Painter& p, Leg leg, bool far) {
  const int shin = 5 - leg.lift;  // rows of leg above the boot
  for (int r = 0; r < shin; ++r) {
    const int x = leg.hip + static_cast<int>(std::lround((leg.foot - leg.hip) * r / std::max(1.0, shin - 1.0)));
    p.rows(x, kLegTop + r, {far ? "GG" : "hh"});
    p.pixel(x + 2, kLegTop + r, far ? 'g' : 'G');
  }
  p.rows(leg.foot, kLegTop + shin, {"KKKK", "KKKK"});
}

void drawKnight(Canvas& cell, const Recolour& recolour, const Pose& pose) {
  const Painter ground{cell, recolour, 1, 1};
  const Painter upper{cell, recolour, 1, 1 + pose.bob};
  upper.rows(0, pose.cape->top, pose.cape->rows);
  drawLeg(ground, pose.back, true);
  drawLeg(ground, pose.front, false);
  upper.rows(0, kTorsoTop, kTorso);
  upper.rows(0, 0, kHelmet);
}

bool drawBody(const std::filesystem::path& dir, const std::string& name, const Recolour& recolour) {
  SheetWriter sheet(name, kBodyW, kBodyH, 4, static_cast<int>(kBodyAnimations.size()));
  for (std::size_t row = 0; row < kBodyAnimations.size(); ++row) {
    const Animation& a = kBodyAnimations[row];
    for (std::size_t f = 0; f < a.poses.size(); ++f) {
      Canvas cell(kBodyW, kBodyH);
      drawKnight(cell, recolour, a.poses[f]);
      sheet.add(a.state, static_cast<int>(row), static_cast<int>(f), std::move(cell));
    }
  }
  return sheet.save(dir);
}

// A wing on a 32 x 32 cell: a bone from the root out at `arm` degrees (0 = right, 90 = up) and
// feathers fanning from it toward the back, the inner ones widest and the tip ones longest. The
// root sits at the knight's shoulder blades, 4 px behind and 2 px above the body's centre (the
// frames' pivot).
constexpr int kRootX = 22, kRootY = 14;
constexpr Pivot kWingPivot = {(kRootX + 4) / float(kWingSize), (kWingSize - kRootY - 2) / float(kWingSize)};

struct Step {
  double dx, dy;  // one pixel along a direction, y down
};
Step towards(double degrees) {
  const double rad = degrees * 3.14159265358979 / 180;
  return {std::cos(rad), -std::sin(rad)};
}

void drawLine(Canvas& cell, double x, double y, double degrees, double length, char body, char tip) {
  const Step dir = towards(degrees);
  const int steps = std::max(1, static_cast<int>(std::ceil(length)));
  for (int s = 0; s <= steps; ++s) {
    const double d = length * s / steps;
    cell.set(static_cast<int>(std::lround(x + dir.dx * d)), static_cast<int>(std::lround(y + dir.dy * d)),
             paletteColour(s >= steps - 1 ? tip : body));
  }
}

struct WingPose {
  double arm, feather;  // bone angle, longest feather
};

// A wing kind's colours: bone, near feathers and their tips, far feathers' tips.
struct WingColours {
  char bone, body, tip, farTip;
};
constexpr WingColours kReaper = {'K', 'v', 'V', 'v'};
constexpr WingColours kEmber = {'r', 'R', 'o', 'R'};

void drawWing(Canvas& cell, WingPose pose, int dx, char boneCode, char body, char tip) {
  constexpr double kBone = 8;
  constexpr int kFeathers = 5;
  const Step bone = towards(pose.arm);
  const double back = pose.arm < 180 ? 1 : -1;  // feathers turn from the bone toward the back (180)
  for (int i = 0; i < kFeathers; ++i) {
    const double along = kBone * (i + 1) / kFeathers;
    drawLine(cell, kRootX + dx + bone.dx * along, kRootY + bone.dy * along,
             pose.arm + back * (70 - 14.0 * i), pose.feather * (0.55 + 0.45 * (i + 1) / kFeathers), body, tip);
  }
  drawLine(cell, kRootX + dx, kRootY, pose.arm, kBone, boneCode, boneCode);
}

Canvas wingPair(WingPose pose, const WingColours& colours) {
  Canvas cell(kWingSize, kWingSize);
  drawWing(cell, {pose.arm + 12, pose.feather - 1}, 2, colours.bone, 'K', colours.farTip);  // the far wing, behind
  drawWing(cell, pose, 0, colours.bone, colours.body, colours.tip);
  return cell;
}

bool drawWings(const std::filesystem::path& dir, const std::string& name, const WingColours& colours) {
  const std::vector<WingPose> fly = {{120, 9}, {160, 9}, {200, 8}, {160, 9}};
  const std::vector<WingPose> rest = {{215, 6}, {219, 6}};
  SheetWriter sheet(name, kWingSize, kWingSize, 4, 2, kWingPivot);
  for (std::size_t f = 0; f < fly.size(); ++f) sheet.add("fly", 0, static_cast<int>(f), wingPair(fly[f], colours));
  for (std::size_t f = 0; f < rest.size(); ++f) sheet.add("rest", 1, static_cast<int>(f), wingPair(rest[f], colours));
  return sheet.save(dir);
}

// The effect objects of two styles: a soft halo behind the knight (a glow) and a small spark
// his trail of particles is made of.
bool drawStyleEffects(const std::filesystem::path& dir) {
  constexpr int kGlow = 32;
  Canvas glow(kGlow, kGlow);
  for (int y = 0; y < kGlow; ++y)
    for (int x = 0; x < kGlow; ++x) {
      const double d = std::hypot(x + 0.5 - kGlow / 2.0, (y + 0.5 - kGlow / 2.0) * 0.8) / (kGlow / 2.0);
      if (d >= 1) continue;
      const Rgba pale = paletteColour('Y');
      glow.set(x, y, {pale.r, pale.g, pale.b, static_cast<std::uint8_t>(std::lround(150 * (1 - d) * (1 - d)))});
    }
  const Rows spark = {".i.", "iwi", ".i."};
  return glow.savePng(dir / "style_glow.png") && savePixelMap(spark, dir / "style_spark.png");
}

}  // namespace

bool drawPlayer(const std::filesystem::path& root) {
  const auto dir = root / "player";
  std::filesystem::create_directories(dir);
  // Body1: gilded armour, a red tabard and a blue plume and cape.
  const Recolour gilded = {{'h', 'Y'}, {'G', 'y'}, {'g', 'o'}, {'C', 'R'}, {'c', 'r'},
                           {'R', 'c'}, {'r', 'u'}, {'n', 'b'}, {'y', 'w'}};
  // Body2: dark steel with a cyan visor and tabard and a violet cape (it trails sparks).
  const Recolour shadow = {{'h', 'G'}, {'G', 'g'}, {'g', 'K'}, {'C', 'C'}, {'c', 'c'},
                           {'R', 'v'}, {'r', 'u'}, {'w', 'i'}, {'i', 'C'}};
  // Body3: white and gold paladin with a green tabard and a gold cape (it glows).
  const Recolour paladin = {{'h', 'w'}, {'G', 'h'}, {'g', 'G'}, {'C', 'E'}, {'c', 'e'},
                            {'R', 'y'}, {'r', 'o'}, {'n', 'y'}};
  return drawBody(dir, "body0", {}) && drawBody(dir, "body1", gilded) && drawBody(dir, "body2", shadow) &&
         drawBody(dir, "body3", paladin) && drawWings(dir, "wings", kReaper) && drawWings(dir, "wings_ember", kEmber) &&
         drawStyleEffects(dir);
}

}  // namespace artgen
