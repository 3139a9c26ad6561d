// The effect weapons: blades, an axe, a staff, a charm and a shield that carry additional
// effects, and their shots. Each long weapon is a few strips and balls laid along its axis (u from
// the grip end, v across it, in pixels of the carried sprite) and comes out as the carried sprite
// pointing right and as the icon on the diagonal. The shield is round and drawn the same both ways.
#include "tools/artgen/EffectWeapons.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

/// A strip from u0 to u1 whose half width runs from w0 to w1, centred on v, of one colour.
struct Strip {
  float u0, u1, w0, w1, v;
  char code;
};
/// A lit ball: a head, a gem, an orb. Colours are "light mid dark" palette codes.
struct Orb {
  float u, v, r;
  char light, mid, dark;
};
struct Look {
  const char* id;
  std::vector<Strip> strips;
  std::vector<Orb> orbs;
  char rim;  // outline colour: dark for weapons, white for shots
};

/// Lays the look on a 16 × 16 canvas from (x, y) along (ax, ay), `scale` canvas pixels per pixel.
Canvas draw(const Look& look, float x, float y, float ax, float ay, float scale) {
  Canvas c(16, 16);
  for (int py = 0; py < 16; ++py)
    for (int px = 0; px < 16; ++px) {
      // The look's point under the pixel's centre (v up when pointing right).
      const float dx = (static_cast<float>(px) + 0.5f - x) / scale, dy = (static_cast<float>(py) + 0.5f - y) / scale;
      const float u = dx * ax + dy * ay, v = dx * ay - dy * ax;
      for (const Strip& s : look.strips) {
        if (u < s.u0 || u > s.u1) continue;
        const float t = (u - s.u0) / std::fmax(s.u1 - s.u0, 0.01f);
        if (std::fabs(v - s.v) <= s.w0 + (s.w1 - s.w0) * t) c.set(px, py, paletteColour(s.code));
      }
      for (const Orb& o : look.orbs) {
        const float du = u - o.u, dv = v - o.v;
        if (du * du + dv * dv > o.r * o.r) continue;
        const float lit = (-du + dv) / std::fmax(o.r, 0.5f);  // faces the upper left
        c.set(px, py, paletteColour(lit > 0.5f ? o.light : lit > -0.5f ? o.mid : o.dark));
      }
    }
  c.outline(paletteColour(look.rim));
  return c;
}

Canvas carried(const Look& look) { return draw(look, 1.5f, 8, 1, 0, 1); }
Canvas icon(const Look& look) { return draw(look, 2, 14, 0.70710678f, -0.70710678f, 1.1f); }

const std::vector<Look>& weapons() {
  static const std::vector<Look> looks = {
      // A bow of dark wood with an orange string and a red charge at its grip.
      {"blast_bow", {{6, 7, 6.5f, 6.5f, 0, 'b'}, {2, 7, 0.5f, 0.5f, 6, 'B'}, {2, 7, 0.5f, 0.5f, -6, 'B'},
                     {1.5f, 2.5f, 6, 6, 0, 'o'}},
       {{7, 0, 1.5f, 'o', 'R', 'r'}}, 'k'},
      // A broad red blade on a black grip, an orange glow along its edge.
      {"boom_blade", {{0, 4, 1, 1, 0, 'K'}, {4, 5, 3, 3, 0, 'g'}, {5, 14, 2, 0.5f, 0, 'R'}, {5, 13, 0.6f, 0.3f, 1, 'o'}},
       {{0.5f, 0, 1.2f, 'h', 'G', 'g'}}, 'k'},
      // A wooden haft with a round cyan blade ringed in white.
      {"ring_axe", {{0, 13, 0.8f, 0.8f, 0, 'n'}}, {{11, 2, 3.5f, 'w', 'C', 'c'}, {11, 2, 1.5f, 'i', 'i', 'C'}}, 'k'},
      // A gnarled staff with a crackling yellow orb at its head.
      {"storm_staff", {{0, 12, 0.7f, 0.9f, 0, 'b'}, {11, 12, 1.8f, 1.8f, 0, 'B'}}, {{13.5f, 0, 2.2f, 'Y', 'y', 'o'}}, 'k'},
      // A violet gem hung on a short gold chain.
      {"summoning_charm", {{1, 8, 0.6f, 0.6f, 0, 'y'}}, {{11, 0, 3, 'V', 'v', 'K'}, {10, 1, 1, 'm', 'm', 'v'}}, 'k'},
      // A short green dagger with a dark grip.
      {"viper_fangs", {{1, 5, 0.8f, 0.8f, 0, 'K'}, {5, 6, 2.2f, 2.2f, 0, 'G'}, {6, 13, 1.4f, 0.3f, 0, 'p'},
                       {6, 12, 0.4f, 0.2f, 0.7f, 'l'}},
       {}, 'k'},
  };
  return looks;
}

const std::vector<Look>& shots() {
  static const std::vector<Look> looks = {
      // An arrow whose head is a red charge.
      {"blast_arrow", {{3, 11, 0.5f, 0.5f, 0, 'n'}, {2, 5, 1.5f, 1.5f, 0, 'w'}}, {{12, 0, 1.8f, 'o', 'R', 'r'}}, 'w'},
      // A small thrown green fang.
      {"viper_fang", {{5, 11, 1.2f, 0.2f, 0, 'p'}, {4, 6, 0.6f, 0.6f, 0, 'e'}}, {}, 'w'},
  };
  return looks;
}

/// The spiked shield: a round dark red face with a grey rim and a boss.
Canvas spikedShield() {
  Canvas c(16, 16);
  shadedEllipse(c, 8, 8, 6.5f, 6.5f, shade("hGg"));
  shadedEllipse(c, 8, 8, 5, 5, shade("Rrr"));
  shadedEllipse(c, 8, 8, 1.8f, 1.8f, shade("wGg"));
  for (const int spot : {2, 13}) {
    c.set(spot, 8, paletteColour('h'));
    c.set(8, spot, paletteColour('h'));
  }
  c.outline(paletteColour('k'));
  return c;
}

}  // namespace

bool drawEffectWeapons(const std::filesystem::path& root) {
  const auto dir = root / "weapons";
  std::filesystem::create_directories(dir);
  bool ok = true;
  for (const Look& w : weapons())
    ok = ok && carried(w).savePng(dir / (std::string(w.id) + ".png")) && icon(w).savePng(dir / (std::string(w.id) + "_icon.png"));
  for (const Look& s : shots()) ok = ok && carried(s).savePng(dir / (std::string(s.id) + ".png"));
  const Canvas shield = spikedShield();
  return ok && shield.savePng(dir / "spite_shield.png") && shield.savePng(dir / "spite_shield_icon.png");
}

}  // namespace artgen
