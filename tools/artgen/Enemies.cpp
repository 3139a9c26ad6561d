// The walking enemies, each drawn facing right from a few lit shapes posed per "move" frame; the
// left-facing frames are mirror images. Slimes and goblins come in two looks of one drawing,
// the tougher look bigger. Every creature stands on the bottom row of its cell (the outline's),
// so a collider as tall as the cell puts its feet on the ground.
#include "tools/artgen/Enemies.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Sheet.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;

/// Clears every row from y down, leaving room for the outline under the feet.
void clearFrom(Canvas& c, int y) { c.fill(0, y, c.width(), c.height() - y, {}); }

// ---- Slimes (Hopper) -----------------------------------------------------------------------

struct SlimeLook {
  int w, h;
  char body[4];  // light, mid, dark
  bool crystals;  // ice shards on the crown
};
constexpr SlimeLook kGreenSlime{16, 16, "lpE", false};
constexpr SlimeLook kFrostSlime{20, 18, "iCc", true};

struct Squash {
  float wide, tall;  // share of the cell the blob fills
};
const std::vector<Squash> kSlimeBeat = {{1.0f, 0.78f}, {0.93f, 0.9f}, {0.86f, 1.0f}, {0.93f, 0.86f}};

Canvas slime(const SlimeLook& look, Squash s) {
  Canvas c(look.w, look.h);
  const float crown = look.crystals ? 3.0f : 0.0f;  // rows kept free above for the shards
  const float rx = (look.w - 2) / 2.0f * s.wide, ry = (look.h - 2 - crown) / 1.85f * s.tall;
  const float cx = look.w / 2.0f, cy = look.h - 1 - ry * 0.85f;
  shadedEllipse(c, cx, cy, rx, ry, shade(look.body));
  clearFrom(c, look.h - 1);
  dot(c, cx - rx * 0.55f, cy - ry * 0.45f, 'w');  // shine
  dot(c, cx - rx * 0.45f, cy - ry * 0.6f, 'w');
  for (float ex : {0.2f, 0.6f}) {
    dot(c, cx + rx * ex, cy - ry * 0.2f, 'k');
    dot(c, cx + rx * ex, cy - ry * 0.2f + 1, 'k');
  }
  if (look.crystals)
    for (float at : {-0.45f, 0.0f, 0.4f}) {
      const float x = cx + rx * at, top = cy - ry * std::sqrt(1 - at * at);
      line(c, x, top, x, top - 2.5f, 'i');
      dot(c, x, top - 2.5f, 'w');
      dot(c, x + 1, top - 0.5f, 'C');
    }
  return c;
}

// ---- Pond frog (Jumper) ----------------------------------------------------------------------

struct FrogPose {
  float rise;     // rows the body sits above its resting place
  float stretch;  // extra half-width of the body
};
const std::vector<FrogPose> kFrogHop = {{0, 0}, {-1, 0.6f}, {2, -0.4f}};

Canvas frog(FrogPose p) {
  Canvas c(16, 16);
  const Shade skin = shade("lEe");
  const float y = 10.5f - p.rise;
  line(c, 4, y + 1, 2, 14, 'e');  // hind leg down to its foot
  line(c, 11, y + 2, 12, 14, 'E');
  shadedEllipse(c, 4.5f - p.stretch, y + 1.5f, 2.6f, 2.2f, skin);  // thigh
  shadedEllipse(c, 8.0f, y, 5.5f + p.stretch, 3.4f, skin);
  shadedEllipse(c, 9.5f, y + 1.8f, 3.2f, 1.4f, shade("YYy"));  // belly
  for (float ex : {6.5f, 10.5f}) {
    shadedEllipse(c, ex, y - 3.2f, 1.9f, 1.9f, skin);
    dot(c, ex - 0.5f, y - 3.5f, 'w');
    dot(c, ex + 0.5f, y - 3.5f, 'k');
  }
  line(c, 9, y + 0.5f, 12.5f, y + 0.5f, 'e');  // mouth
  c.draw(1, 14, {"ee"});
  c.draw(11, 14, {"EE"});
  clearFrom(c, 15);
  return c;
}

// ---- Cave imp (Jumper) -----------------------------------------------------------------------

struct ImpPose {
  int bob;    // rows the body sinks
  int wing;   // 0 raised, 1 level, 2 lowered
  int step;   // which leg is lifted
};
const std::vector<ImpPose> kImpFlutter = {{0, 0, 0}, {1, 1, 1}, {0, 2, 0}, {1, 1, 1}};
const std::vector<Rows> kImpWings = {
    {"v....", "Vv...", "vVv..", ".vVvv", "..vvv"},
    {".....", "vv...", "vVvv.", ".vVvv", "...vv"},
    {".....", ".....", "..vvv", ".vVvv", "vVv.."},
};

Canvas imp(ImpPose p) {
  Canvas c(16, 20);
  const Shade skin = shade("Vmv");
  const int b = p.bob;
  line(c, 5, 15 + b, 2, 16, 'v');  // tail
  dot(c, 1, 15, 'R');
  c.draw(1, 6 + b, kImpWings[static_cast<std::size_t>(p.wing)]);
  for (int leg = 0; leg < 2; ++leg) {
    const int x = 7 + 3 * leg, lift = leg == p.step ? 1 : 0;
    line(c, static_cast<float>(x), 15.0f + b, static_cast<float>(x), 17.0f - lift, 'v');
    c.draw(x, 18 - lift, {"KK"});
  }
  shadedEllipse(c, 8.5f, 13.0f + b, 3.6f, 3.4f, skin);
  shadedEllipse(c, 9.0f, 7.5f + b, 3.8f, 3.3f, skin);
  c.draw(6, 2 + b, {"Y.....Y", ".Y...Y.", ".y...y."});  // horns
  dot(c, 10, 7 + b, 'y');
  dot(c, 12, 7 + b, 'y');
  c.draw(10, 9 + b, {"www"});  // grin
  return c;
}

// ---- Goblins (Sniper) ------------------------------------------------------------------------

struct GoblinLook {
  int w, h;
  int size;  // extra pixels of head, body and legs in the bigger build
  char hood[4], skin[4], tunic[4];
  char eye, legs, boots;
};
constexpr GoblinLook kGoblinScout{16, 20, 0, "nBb", "llE", "hGg", 'R', 'K', 'b'};
constexpr GoblinLook kFrostGoblin{20, 24, 1, "whG", "pEe", "RRr", 'y', 'K', 'b'};

struct Stride {
  int back, front;  // horizontal offset of each foot from under the hip
  int lift;         // rows the front foot is raised (negative: the back one)
};
const std::vector<Stride> kGoblinWalk = {{-2, 2, 0}, {0, 0, 1}, {2, -2, 0}, {0, 0, -1}};

Canvas goblin(const GoblinLook& look, Stride s) {
  Canvas c(look.w, look.h);
  const int ground = look.h - 2, legLength = 3 + look.size;
  const int hip = ground - legLength, bodyTop = hip - 5 - look.size;
  const float cx = look.w / 2.0f - 1, headR = 3.4f + look.size, headY = bodyTop - headR + 1.5f;
  for (int leg = 0; leg < 2; ++leg) {
    const int hipX = static_cast<int>(cx) - 1 + 2 * leg, foot = hipX + (leg ? s.front : s.back);
    const int lift = leg ? std::max(s.lift, 0) : std::max(-s.lift, 0);
    line(c, static_cast<float>(hipX), static_cast<float>(hip), static_cast<float>(foot), static_cast<float>(ground - lift), look.legs);
    dot(c, foot + 1.0f, static_cast<float>(ground - lift), look.boots);
    dot(c, static_cast<float>(foot), static_cast<float>(ground - lift), look.boots);
  }
  shadedEllipse(c, cx, (bodyTop + hip) / 2.0f + 0.5f, 3.2f + look.size * 0.6f, (hip - bodyTop) / 2.0f + 1, shade(look.tunic));
  dot(c, cx + 3 + look.size, bodyTop + 2.0f, look.skin[1]);  // hand
  // The quiver on the back, arrows waiting for a bow to come.
  const int quiverX = static_cast<int>(cx - headR - 1);
  c.fill(quiverX, bodyTop - 1, 2, 5 + look.size, paletteColour('b'));
  c.draw(quiverX - 1, bodyTop - 3, {"R.R", ".ww"});
  shadedEllipse(c, cx, headY, headR, headR, shade(look.hood));
  const float faceRx = headR * 0.7f, faceX = cx + headR * 0.4f, faceY = headY + 0.6f;
  shadedEllipse(c, faceX, faceY, faceRx, headR * 0.62f, shade(look.skin));
  line(c, faceX - faceRx + 0.5f, faceY - 1, faceX - faceRx - 2.5f, faceY - 2, look.skin[0]);  // ear, out of the hood
  dot(c, faceX + faceRx, faceY, look.skin[1]);                                                // nose
  dot(c, faceX - 0.5f, faceY - 0.5f, look.eye);
  dot(c, faceX + 1.5f, faceY - 0.5f, look.eye);
  return c;
}

// ---- Meadow snail (Tardy) --------------------------------------------------------------------

struct Creep {
  float reach;   // how far the head stretches ahead
  float stalks;  // sway of the eye stalks
};
const std::vector<Creep> kSnailCreep = {{0, 0}, {1, 0.5f}, {0.5f, 1}};

Canvas snail(Creep p) {
  Canvas c(20, 16);
  const Shade flesh = shade("wsS");
  shadedEllipse(c, 10.0f + p.reach / 2, 13.2f, 8.5f + p.reach / 2, 2.2f, flesh);
  shadedEllipse(c, 15.8f + p.reach, 11.8f, 2.2f, 2.6f, flesh);
  line(c, 16 + p.reach, 10, 17 + p.reach + p.stalks, 5, 'S');
  line(c, 15 + p.reach, 10, 15 + p.reach + p.stalks / 2, 7, 'S');
  dot(c, 17 + p.reach + p.stalks, 5, 'k');
  dot(c, 15 + p.reach + p.stalks / 2, 7, 'k');
  shadedEllipse(c, 8.0f, 7.8f, 5.6f, 5.4f, shade("Yon"));
  c.draw(5, 5, {".BBB.", "B...B", "B.B.B", "B.BB.", ".B..."});  // the spiral
  clearFrom(c, 15);
  return c;
}

// ---- Stone beetle (Tardy) --------------------------------------------------------------------

struct Crawl {
  int swing;  // feet forward (+) or back (-) for the front and back legs; the middle does the opposite
  int nod;    // head rows down
};
const std::vector<Crawl> kBeetleCrawl = {{1, 0}, {0, 1}, {-1, 0}};

Canvas beetle(Crawl p) {
  Canvas c(28, 18);
  shadedEllipse(c, 12.5f, 12.5f, 10.5f, 7.5f, shade("aUu"));
  clearFrom(c, 13);
  for (int leg = 0; leg < 3; ++leg) {
    const float x = 6.0f + 6 * leg, foot = x + (leg == 1 ? -p.swing : p.swing);
    line(c, x, 13, foot, 16, 'g');
  }
  shadedEllipse(c, 13.0f, 13.0f, 10.5f, 1.8f, shade("gKK"));  // underside
  c.draw(6, 7, {"..a....a..", ".........", "a...a.....", "......a..."});  // glints on the shell
  line(c, 3, 11.5f, 22, 11.5f, 'u');  // rim
  shadedEllipse(c, 23.5f, 11.5f + p.nod, 3.0f, 2.6f, shade("gKK"));
  dot(c, 24.5f, 10.5f + p.nod, 'o');
  line(c, 25, 9.0f + p.nod, 27, 6.0f + p.nod, 'h');  // horn
  dot(c, 26.5f, 13.0f + p.nod, 'h');             // mandible
  return c;
}

}  // namespace

bool drawEnemies(const std::filesystem::path& root) {
  const auto dir = root / "enemies";
  std::filesystem::create_directories(dir);
  auto slimeOf = [](const SlimeLook& look) {
    return frames<Squash>(kSlimeBeat, [&](const Squash& s) { return slime(look, s); });
  };
  auto goblinOf = [](const GoblinLook& look) {
    return frames<Stride>(kGoblinWalk, [&](const Stride& s) { return goblin(look, s); });
  };
  return saveMoveSheet(dir, "green_slime", slimeOf(kGreenSlime)) &&
         saveMoveSheet(dir, "frost_slime", slimeOf(kFrostSlime)) &&
         saveMoveSheet(dir, "pond_frog", frames<FrogPose>(kFrogHop, frog)) &&
         saveMoveSheet(dir, "cave_imp", frames<ImpPose>(kImpFlutter, imp)) &&
         saveMoveSheet(dir, "goblin_scout", goblinOf(kGoblinScout)) &&
         saveMoveSheet(dir, "frost_goblin", goblinOf(kFrostGoblin)) &&
         saveMoveSheet(dir, "meadow_snail", frames<Creep>(kSnailCreep, snail)) &&
         saveMoveSheet(dir, "stone_beetle", frames<Crawl>(kBeetleCrawl, beetle));
}

}  // namespace artgen
