// The weapons. Each kind is drawn from a few parts laid along its axis and comes out twice: as
// the 16 × 16 icon of pickups and the weapon bar, lying on the diagonal, and as the sprite that
// orbits the knight, pointing right (swords and axes rest turned a quarter up) or, for maces,
// standing up. Shields are round and drawn the same both ways; their rings spin around them
// while they are open.
#include "tools/artgen/Weapons.h"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

// Along a weapon, u runs from the end of the grip (0) towards the tip, in pixels of the carried
// sprite; v runs across it, positive on the lit side (up when the weapon points right).

/// A strip whose edges run straight from (lo0, hi0) at u0 to (lo1, hi1) at u1: a grip, a guard,
/// a blade narrowing to its point. Colours are "light mid dark" palette codes.
struct Band {
  float u0, u1, lo0, hi0, lo1, hi1;
  const char* shade;
};
/// A lit ball: a pommel, an axe's blade, a mace's head.
struct Ball {
  float u, v, r;
  const char* shade;
};
/// One pixel of one colour: a gem, a spike, a glint.
struct Pixel {
  float u, v;
  char code;
};
using Part = std::variant<Band, Ball, Pixel>;

struct Weapon {
  const char* id;  // file name: weapons/<id>.png and weapons/<id>_icon.png
  std::vector<Part> parts;
  float length;    // of the carried sprite, pixels
  bool upright;    // carried standing up (maces) instead of pointing right
};

Shade shadeOf(const char* codes) { return {paletteColour(codes[0]), paletteColour(codes[1]), paletteColour(codes[2])}; }

/// Where a weapon lies on a canvas: its grip end, its direction (canvas pixels, y down) and how
/// many canvas pixels one pixel along it takes.
struct Placement {
  float x, y, ax, ay, scale;
  float px(float u, float v) const { return x + ax * u * scale + ay * v; }
  float py(float u, float v) const { return y + ay * u * scale - ax * v; }
};

void drawBand(Canvas& c, const Placement& at, const Band& b) {
  const Shade s = shadeOf(b.shade);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float dx = x + 0.5f - at.x, dy = y + 0.5f - at.y;
      const float u = (dx * at.ax + dy * at.ay) / at.scale, v = dx * at.ay - dy * at.ax;
      if (u < b.u0 || u >= b.u1) continue;
      const float f = (u - b.u0) / (b.u1 - b.u0);
      const float lo = b.lo0 + (b.lo1 - b.lo0) * f, hi = b.hi0 + (b.hi1 - b.hi0) * f;
      if (v < lo || v > hi) continue;
      const float across = hi > lo ? (v - lo) / (hi - lo) : 0.5f;
      c.set(x, y, across > 0.62f ? s.light : across < 0.3f ? s.dark : s.mid);
    }
}

void drawPart(Canvas& c, const Placement& at, const Part& part) {
  if (const auto* band = std::get_if<Band>(&part)) return drawBand(c, at, *band);
  if (const auto* ball = std::get_if<Ball>(&part))
    return shadedEllipse(c, at.px(ball->u, ball->v), at.py(ball->u, ball->v), ball->r, ball->r, shadeOf(ball->shade));
  const auto& pixel = std::get<Pixel>(part);
  c.set(static_cast<int>(std::floor(at.px(pixel.u, pixel.v))), static_cast<int>(std::floor(at.py(pixel.u, pixel.v))),
        paletteColour(pixel.code));
}

Canvas draw(const Weapon& w, const Placement& at) {
  Canvas c(16, 16);
  for (const Part& part : w.parts) drawPart(c, at, part);
  c.outline(paletteColour('k'));
  return c;
}

/// The carried sprite, centred on its 16 × 16 cell.
Canvas carried(const Weapon& w) {
  const float start = (16 - w.length) / 2;
  return draw(w, w.upright ? Placement{8, 16 - start, 0, -1, 1} : Placement{start, 8, 1, 0, 1});
}

/// The icon: the same weapon a little longer, from the lower left corner to the upper right.
Canvas icon(const Weapon& w) {
  constexpr float kDiagonal = 13 * 1.41421356f, kScale = 1.3f;
  const float start = (kDiagonal - w.length * kScale) / 2 / 1.41421356f;
  return draw(w, {1.5f + start, 14.5f - start, 0.70710678f, -0.70710678f, kScale});
}

// ---- The shapes of the kinds -----------------------------------------------------------------

struct Blade {
  float length, half;  // of the whole sword, and half the blade's width
  float grip;          // grip length
  float guard;         // half the guard's width
  const char* steel;
  const char* hilt;    // guard and pommel
  const char* wrap;    // grip
};

std::vector<Part> sword(const Blade& b) {
  const float tip = b.length - b.half * 2.5f - 1;
  return {Band{0, b.grip + 0.5f, -0.5f, 0.5f, -0.5f, 0.5f, b.wrap},
          Ball{0.6f, 0, 1.1f, b.hilt},
          Band{b.grip, b.grip + 1.5f, -b.guard, b.guard, -b.guard, b.guard, b.hilt},
          Band{b.grip + 1.5f, tip, -b.half, b.half, -b.half, b.half, b.steel},
          Band{tip, b.length, -b.half, b.half, 0, 0, b.steel}};
}

struct Head {
  float length;       // of the whole axe
  float reach;        // how far the blade stands out from the shaft
  const char* metal;
  const char* shaft;
};

/// A blade that flares from the shaft to a long curved edge, a short spike behind, the shaft
/// through.
std::vector<Part> axe(const Head& h) {
  const float at = h.length - 3, e = h.reach;
  return {Band{at - 3.5f, at - 1.5f, e - 1, e - 0.6f, 0.5f, e + 0.2f, h.metal},
          Band{at - 1.5f, at, 0.5f, e + 0.2f, 0.5f, e + 0.6f, h.metal},
          Band{at, at + 1.5f, 0.5f, e + 0.6f, 0.5f, e + 0.2f, h.metal},
          Band{at + 1.5f, at + 3.5f, 0.5f, e + 0.2f, e - 1, e - 0.6f, h.metal},
          Band{at - 1, at + 1, -2, -0.5f, -1.2f, -0.5f, h.metal},
          Band{0, h.length - 1, -0.5f, 0.5f, -0.5f, 0.5f, h.shaft},
          Pixel{at - 1.5f, e - 0.2f, 'w'}, Pixel{at, e + 0.2f, 'w'}, Pixel{at + 1.5f, e - 0.2f, 'w'}};
}

std::vector<Part> mace(float length, float head, const char* metal, const char* shaft, char spikes) {
  const float at = length - head - 1;
  std::vector<Part> parts = {Band{0, at, -0.5f, 0.5f, -0.5f, 0.5f, shaft}, Ball{0.6f, 0, 1, shaft},
                             Ball{at, 0, head, metal}};
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 0.785398f, reach = head + 1;
    parts.push_back(Pixel{at + std::cos(a) * reach, std::sin(a) * reach, spikes});
  }
  return parts;
}

const std::vector<Weapon>& catalogue() {
  static const std::vector<Weapon> weapons = {
      {"bronze_sword", sword({13, 1, 3.5f, 2.5f, "Yno", "yob", "nBb"}), 13, false},
      {"electric_knife",
       [] {
         auto p = sword({10, 1, 3, 2, "wYy", "yob", "UuK"});
         p.push_back(Pixel{6, 0, 'o'});
         p.push_back(Pixel{7.5f, 0, 'w'});
         return p;
       }(),
       10, false},
      {"ember_blade",
       [] {
         auto p = sword({14, 1.2f, 3.5f, 2.5f, "yoR", "RrK", "KKk"});
         p.push_back(Pixel{8, 0.5f, 'Y'});
         p.push_back(Pixel{10, 0, 'Y'});
         return p;
       }(),
       14, false},
      {"venom_rapier",
       [] {
         auto p = sword({14, 0.6f, 3.5f, 2, "lpe", "pEe", "gKk"});
         p.push_back(Pixel{4.2f, 0, 'w'});
         return p;
       }(),
       14, false},
      {"knights_greatsword", sword({15, 1.6f, 4, 3.5f, "whG", "yob", "aUu"}), 15, false},
      {"hand_axe", axe({12, 4, "hGg", "nBb"}), 12, false},
      {"tide_cleaver", axe({14, 5, "iCc", "Bbk"}), 14, false},
      {"grave_axe",
       [] {
         auto p = axe({14, 4.5f, "Vvu", "gKk"});
         p.push_back(Pixel{11, 2.5f, 'm'});
         return p;
       }(),
       14, false},
      {"morning_star", mace(13, 2.5f, "hGg", "nBb", 'w'), 13, true},
      {"spark_mace", mace(13, 2.5f, "Yyo", "UuK", 'Y'), 13, true},
  };
  return weapons;
}

// ---- Shields, rings and flashes ----------------------------------------------------------------

struct ShieldLook {
  const char* id;
  const char* face;  // light mid dark
  char rim, boss;
  Rgba ring;         // the ring's colour, partly see-through
};

const std::vector<ShieldLook>& shields() {
  static const std::vector<ShieldLook> looks = {
      {"round_shield", "nBb", 'h', 'y', {240, 240, 236, 170}},
      {"bubble_shield", "iCc", 'w', 'w', {160, 230, 250, 170}},
  };
  return looks;
}

/// Fills the pixels whose centre lies between two radii around the canvas's centre.
template <class Colour>
void annulus(Canvas& c, float inner, float outer, Colour colourAt) {
  const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::sqrt(dx * dx + dy * dy);
      if (d >= inner && d < outer) c.set(x, y, colourAt(std::atan2(dy, dx)));
    }
}

Canvas shield(const ShieldLook& look) {
  Canvas c(16, 16);
  shadedEllipse(c, 8, 8, 7, 7, shadeOf(look.face));
  annulus(c, 5.8f, 7, [&](float) { return paletteColour(look.rim); });
  shadedEllipse(c, 8, 8, 1.6f, 1.6f, shadeOf("whG"));
  c.set(7, 7, paletteColour(look.boss));
  c.outline(paletteColour('k'));
  return c;
}

/// The ring of a shield with a reach of three units: a thin circle edged in dark with three
/// bright arcs, so its turn shows on every backdrop.
Canvas ring(const ShieldLook& look) {
  Canvas c(98, 98);
  Rgba edge = paletteColour('k');
  edge.a = 140;
  annulus(c, 44.5f, 48.5f, [&](float) { return edge; });
  annulus(c, 45.5f, 47.5f, [&](float angle) {
    return std::fmod(angle + 6.2831853f, 2.0943951f) < 0.6f ? paletteColour('w') : look.ring;
  });
  return c;
}

// 9 × 9: the flash where a shield cuts a bullet.
const std::vector<std::string> kCutFlash = {"....w....", ".i..w..i.", "..i.i.i..", "...iwi...",
                                            "wwiwwwiww", "...iwi...", "..i.i.i..", ".i..w..i.",
                                            "....w...."};

/// A soft light rim behind a pickup's icon.
Canvas pickupGlow() {
  Canvas c(20, 20);
  Rgba rim = paletteColour('Y'), inner = paletteColour('Y');
  rim.a = 200;
  inner.a = 56;
  annulus(c, 0, 8.6f, [&](float) { return inner; });
  annulus(c, 8.6f, 9.8f, [&](float) { return rim; });
  return c;
}

}  // namespace

bool drawWeapons(const std::filesystem::path& root) {
  const auto dir = root / "weapons";
  std::filesystem::create_directories(dir);
  bool ok = true;
  for (const Weapon& w : catalogue())
    ok = ok && carried(w).savePng(dir / (std::string(w.id) + ".png")) &&
         icon(w).savePng(dir / (std::string(w.id) + "_icon.png"));
  for (const ShieldLook& look : shields()) {
    const Canvas face = shield(look);
    ok = ok && face.savePng(dir / (std::string(look.id) + ".png")) &&
         face.savePng(dir / (std::string(look.id) + "_icon.png")) &&
         ring(look).savePng(dir / (std::string(look.id) + "_ring.png"));
  }
  return ok && savePixelMap(kCutFlash, dir / "cut_flash.png") && pickupGlow().savePng(dir / "pickup_glow.png");
}

}  // namespace artgen
