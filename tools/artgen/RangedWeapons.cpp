// The bows, the guns and their shots. Each shape is a list of parts in a plane of its own: u along
// it from back to front, v across it (up when it points right), in pixels of the carried sprite,
// measured from its middle. A placement lays that plane on a canvas, so one shape comes out as the
// carried sprite pointing right and as the 16 × 16 icon lying on the diagonal. Weapons get the
// dark outline; shots a white rim, so the player's shots read as cool and bright on every backdrop.
#include "tools/artgen/RangedWeapons.h"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

struct Point {
  float u, v;
};
/// A filled outline, lit on its upper part. Colours are "light mid dark" palette codes.
struct Fill {
  std::vector<Point> points;
  const char* shade;
};
/// A line through the points, `width` pixels thick, of one colour.
struct Stroke {
  std::vector<Point> points;
  float width;
  char code;
};
/// A round part lit from the upper left: an orb, a gem, a pellet.
struct Disc {
  Point at;
  float r;
  const char* shade;
};
/// One pixel: a glint, a spark, a hammer.
struct Dot {
  Point at;
  char code;
};
using Part = std::variant<Fill, Stroke, Disc, Dot>;
using Shape = std::vector<Part>;

Shade shadeOf(const char* codes) { return {paletteColour(codes[0]), paletteColour(codes[1]), paletteColour(codes[2])}; }

/// Where a shape lies on a canvas: the canvas point of its middle, the direction its u axis runs
/// (canvas pixels, y down) and how many canvas pixels one of its pixels takes.
struct Placement {
  float cx, cy, ax, ay, scale;
  float x(Point p) const { return cx + (ax * p.u + ay * p.v) * scale; }
  float y(Point p) const { return cy + (ay * p.u - ax * p.v) * scale; }
  /// The shape's point under a canvas pixel's centre.
  Point under(int px, int py) const {
    const float dx = (static_cast<float>(px) + 0.5f - cx) / scale, dy = (static_cast<float>(py) + 0.5f - cy) / scale;
    return {dx * ax + dy * ay, dx * ay - dy * ax};
  }
};

bool inside(const std::vector<Point>& polygon, Point p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i], b = polygon[j];
    if ((a.v > p.v) != (b.v > p.v) && p.u < (b.u - a.u) * (p.v - a.v) / (b.v - a.v) + a.u) in = !in;
  }
  return in;
}

float distanceToSegment(Point p, Point a, Point b) {
  const float du = b.u - a.u, dv = b.v - a.v, lengthSquared = du * du + dv * dv;
  float t = lengthSquared > 0 ? ((p.u - a.u) * du + (p.v - a.v) * dv) / lengthSquared : 0;
  t = std::fmax(0.0f, std::fmin(1.0f, t));
  return std::hypot(p.u - a.u - t * du, p.v - a.v - t * dv);
}

/// Sets every pixel whose centre the test accepts to the colour it gives.
template <class Colour>
void paint(Canvas& c, const Placement& at, Colour colourAt) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (const Rgba colour = colourAt(at.under(x, y)); colour.a != 0) c.set(x, y, colour);
}

void drawFill(Canvas& c, const Placement& at, const Fill& f) {
  float low = f.points[0].v, high = low;
  for (const Point& p : f.points) low = std::fmin(low, p.v), high = std::fmax(high, p.v);
  const Shade s = shadeOf(f.shade);
  paint(c, at, [&](Point p) {
    if (!inside(f.points, p)) return Rgba{};
    const float up = high > low ? (p.v - low) / (high - low) : 0.5f;
    return up > 0.62f ? s.light : up < 0.3f ? s.dark : s.mid;
  });
}

void drawStroke(Canvas& c, const Placement& at, const Stroke& s) {
  const Rgba colour = paletteColour(s.code);
  paint(c, at, [&](Point p) {
    for (std::size_t i = 0; i + 1 < s.points.size(); ++i)
      if (distanceToSegment(p, s.points[i], s.points[i + 1]) <= s.width / 2) return colour;
    return Rgba{};
  });
}

void drawPart(Canvas& c, const Placement& at, const Part& part) {
  if (const auto* fill = std::get_if<Fill>(&part)) return drawFill(c, at, *fill);
  if (const auto* stroke = std::get_if<Stroke>(&part)) return drawStroke(c, at, *stroke);
  if (const auto* disc = std::get_if<Disc>(&part)) {
    const float r = disc->r * at.scale;
    return shadedEllipse(c, at.x(disc->at), at.y(disc->at), r, r, shadeOf(disc->shade));
  }
  const auto& dot = std::get<Dot>(part);
  c.set(static_cast<int>(std::floor(at.x(dot.at))), static_cast<int>(std::floor(at.y(dot.at))),
        paletteColour(dot.code));
}

/// A drawing: the parts that get the outline, then those laid over it without one (a bow's
/// string and arrow, which an outline would swallow in the narrow gaps between the limbs).
struct Look {
  Shape body;
  Shape over;
};

Canvas draw(const Look& look, int width, int height, const Placement& at, char rim) {
  Canvas c(width, height);
  for (const Part& part : look.body) drawPart(c, at, part);
  c.outline(paletteColour(rim));
  for (const Part& part : look.over) drawPart(c, at, part);
  return c;
}

Fill box(float u0, float u1, float v0, float v1, const char* shade) {
  return {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, shade};
}

Shape join(Shape shape, const Shape& more) {
  shape.insert(shape.end(), more.begin(), more.end());
  return shape;
}

// ---- Bows ---------------------------------------------------------------------------------------

struct BowLook {
  float half;        // half the bow's height
  float depth;       // how far the grip stands in front of the string
  const char* limb;  // light mid dark
  char string;
  const char* grip;
  const char* head;  // the nocked arrow's head
  char fletch;
};

/// Limbs bending forward from the string's ends to the grip, the string, and an arrow on it.
Look bow(const BowLook& b, Shape extras = {}) {
  constexpr float back = -5.5f;  // where the string runs
  std::vector<Point> limb, lit;
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 6 - 1;
    limb.push_back({back + b.depth * std::cos(t * 1.5707963f), b.half * t});
    lit.push_back({limb.back().u + 0.5f, limb.back().v});
  }
  const float grip = back + b.depth, head = grip + 3;
  Shape body = {Stroke{limb, 1.8f, b.limb[1]}, Stroke{lit, 0.8f, b.limb[0]},
                box(grip - 1.2f, grip + 0.8f, -1.6f, 1.6f, b.grip),
                Fill{{{head, -1.6f}, {head + 2.5f, 0}, {head, 1.6f}}, b.head}};
  return {join(body, extras),
          {Stroke{{{back, -b.half}, {back, b.half}}, 1, b.string}, Stroke{{{back - 1, 0}, {head, 0}}, 1, 'n'},
           Dot{{back - 1, 1}, b.fletch}, Dot{{back - 1, -1}, b.fletch}}};
}

// ---- Guns and charms ------------------------------------------------------------------------------

Shape flintPistol() {
  return {Fill{{{-4, -0.5f}, {-1.5f, -0.5f}, {-3.5f, -6}, {-6.5f, -5}}, "nBb"},
          box(-4, 4, -0.5f, 1.2f, "nBb"),
          box(-2, 7, 0.6f, 2.6f, "hGg"),
          Disc{{-5.3f, -5.4f}, 1.1f, "hGg"},
          Dot{{-2.2f, 3.3f}, 'G'},
          Dot{{-1.4f, -1.6f}, 'G'}};
}

Shape scattergun() {
  return {Fill{{{-7.5f, -3}, {-4, -0.5f}, {-4, 2}, {-7.5f, 0}}, "nBb"},
          box(-4, 0.5f, -0.5f, 2.5f, "GgK"),
          box(0.5f, 7, 1.1f, 2.6f, "hGg"),
          box(0.5f, 5.5f, -0.2f, 1.1f, "GgK"),
          box(1.5f, 4.5f, -1, 0.8f, "nBb"),
          box(6.3f, 7.5f, 0.4f, 3.2f, "hGg")};
}

Shape tideRepeater() {
  return {Fill{{{-3.5f, -0.5f}, {-1, -0.5f}, {-2, -5}, {-4.5f, -5}}, "UuK"},
          box(-4.5f, 2.5f, -0.5f, 3, "iCc"),
          box(2.5f, 7, 2, 3.1f, "hGg"),
          box(2.5f, 7, -0.1f, 1, "hGg"),
          Disc{{-1.2f, 3.6f}, 1.8f, "wiC"},
          Dot{{0.8f, 1.2f}, 'w'}};
}

Shape emberCarbine() {
  return {Fill{{{-7.5f, -2.5f}, {-4, 0}, {-4, 2.5f}, {-7.5f, 0.5f}}, "RrK"},
          Fill{{{-2.5f, -0.5f}, {-0.5f, -0.5f}, {-1.5f, -4.5f}, {-3.5f, -4.5f}}, "GgK"},
          box(-4, 1.5f, -0.5f, 2.5f, "oRr"),
          box(1.5f, 7.5f, 0.6f, 2, "GgK"),
          box(2, 5.5f, 2, 3.1f, "RrK"),
          Dot{{2.8f, 2.5f}, 'Y'},
          Dot{{4.3f, 2.5f}, 'Y'},
          Dot{{-0.6f, 1}, 'y'}};
}

/// A gold ring with a green gem at its front, on which a pale-winged fly has settled.
Shape botflyRing() {
  std::vector<Point> ring, lit;
  for (int i = 0; i <= 24; ++i) {
    const float a = static_cast<float>(i) * 0.2617994f;
    ring.push_back({-1.6f + 4 * std::cos(a), 4 * std::sin(a)});
    if (a > 1.2f && a < 3.6f) lit.push_back(ring.back());
  }
  return {Stroke{ring, 1.8f, 'o'},
          Stroke{lit, 0.8f, 'y'},
          Fill{{{2.6f, 1.2f}, {1.2f, 4.6f}, {3.4f, 3.6f}}, "wii"},
          Fill{{{3.8f, 1.2f}, {5.4f, 4.4f}, {3.6f, 3.6f}}, "wii"},
          Disc{{3.4f, 0}, 2.4f, "lpe"},
          Dot{{4.6f, 0.2f}, 'R'}};
}

Shape stormWand() {
  return {Stroke{{{-7, -1.3f}, {2, 0}}, 1.6f, 'B'},
          Stroke{{{-6.6f, -0.8f}, {1.8f, 0.4f}}, 0.6f, 'n'},
          box(1.4f, 2.6f, -1.2f, 1.4f, "yoB"),
          Disc{{4.6f, 0.2f}, 2.6f, "wYy"},
          Dot{{4.4f, 4}, 'Y'},
          Dot{{7.6f, 2}, 'Y'},
          Dot{{7.2f, -2.4f}, 'w'},
          Dot{{1.6f, 3.2f}, 'w'}};
}

struct Weapon {
  const char* id;  // file name: weapons/<id>.png and weapons/<id>_icon.png
  Look look;
};

const std::vector<Weapon>& catalogue() {
  static const std::vector<Weapon> weapons = {
      {"short_bow", bow({5.8f, 5, "nBb", 'w', "BbK", "hGg", 'w'})},
      {"electric_bow", bow({6, 5.5f, "Yyo", 'w', "UuK", "wYy", 'Y'},
                           {Dot{{-2, 5.6f}, 'w'}, Dot{{-1, 4.6f}, 'Y'}, Dot{{-2, -5.6f}, 'w'}, Dot{{-1, -4.6f}, 'Y'}})},
      {"rain_longbow", bow({6.3f, 4.5f, "iCc", 'w', "UuK", "wiC", 'i'}, {Disc{{-1.3f, 0}, 0.9f, "wCc"}})},
      {"raven_bow", bow({6, 5.5f, "Vvu", 'm', "gKk", "Vvu", 'm'}, {Dot{{-4.6f, 6.2f}, 'm'}, Dot{{-4.6f, -6.2f}, 'm'}})},
      {"flint_pistol", {flintPistol(), {}}},
      {"scattergun", {scattergun(), {}}},
      {"tide_repeater", {tideRepeater(), {}}},
      {"ember_carbine", {emberCarbine(), {}}},
      {"botflys_hope", {botflyRing(), {}}},
      {"storm_wand", {stormWand(), {}}},
  };
  return weapons;
}

/// The carried sprite, pointing right on its 16 × 16 cell.
Canvas carried(const Look& look) { return draw(look, 16, 16, {8, 8, 1, 0, 1}, 'k'); }

/// The icon: the same shape a little larger, pointing to the upper right corner.
Canvas icon(const Look& look) { return draw(look, 16, 16, {8, 8, 0.70710678f, -0.70710678f, 1.08f}, 'k'); }

// ---- Shots ---------------------------------------------------------------------------------------

/// An arrow pointing right: shaft, head and fletching. `lodged` keeps only what stays outside a
/// victim, the back half, in the same place on the same canvas.
Shape arrow(char shaft, const char* head, const char* fletch, bool lodged = false) {
  Shape back = {Fill{{{-5.5f, 0.5f}, {-3.2f, 0.5f}, {-5.5f, 2.2f}}, fletch},
                Fill{{{-5.5f, -0.5f}, {-3.2f, -0.5f}, {-5.5f, -2.2f}}, fletch}};
  if (lodged) return join({Stroke{{{-5, 0}, {0.5f, 0}}, 1, shaft}}, back);
  return join({Stroke{{{-5, 0}, {3.5f, 0}}, 1, shaft}, Fill{{{3, -1.6f}, {6, 0}, {3, 1.6f}}, head}}, back);
}

struct Shot {
  const char* id;  // weapons/<id>.png
  int width, height;
  Shape shape;
};

const std::vector<Shot>& shots() {
  static const std::vector<Shot> all = {
      {"arrow", 14, 7, arrow('n', "hGg", "wwh")},
      {"stuck_arrow", 14, 7, arrow('n', "hGg", "wwh", true)},
      {"spark_arrow", 14, 7, join(arrow('y', "wYy", "YyY"), {Dot{{-1, 1}, 'w'}, Dot{{1, -1}, 'w'}})},
      {"rain_arrow", 14, 7, arrow('C', "wiC", "iiC")},
      {"raven_feather", 13, 7,
       {Fill{{{-4.5f, 0}, {-1, 2.4f}, {3.5f, 1.4f}, {5, 0}, {3.5f, -1.4f}, {-1, -2.4f}}, "Vvu"},
        Stroke{{{-5.5f, 0}, {4.5f, 0}}, 0.8f, 'm'}}},
      {"lead_shot", 7, 7, {Disc{{0, 0}, 2.2f, "hgK"}}},
      {"pellet", 6, 6, {Disc{{0, 0}, 1.8f, "GgK"}}},
      {"tide_bolt", 13, 6,
       {Fill{{{-5.5f, 0}, {-2, 1.7f}, {4, 1.3f}, {5.5f, 0}, {4, -1.3f}, {-2, -1.7f}}, "iCc"},
        Stroke{{{-2.5f, 0}, {4, 0}}, 0.9f, 'w'}}},
      {"fire_bolt", 13, 7,
       {Fill{{{-5.5f, 0}, {-1, 2.3f}, {3.5f, 1.9f}, {5.5f, 0}, {3.5f, -1.9f}, {-1, -2.3f}}, "oRr"},
        Disc{{2.2f, 0}, 1.7f, "wYy"}}},
      {"botfly_orb", 9, 9,
       {Fill{{{-0.8f, 0.6f}, {-2.6f, 3.4f}, {-0.2f, 2.6f}}, "wii"},
        Fill{{{0.4f, 0.6f}, {2.2f, 3.4f}, {0.2f, 2.6f}}, "wii"},
        Disc{{0, -0.4f}, 2.2f, "lpe"},
        Dot{{1.2f, -0.2f}, 'R'}}},
      {"storm_orb", 11, 11,
       {Disc{{0, 0}, 2.8f, "wYy"}, Dot{{3.6f, 0.5f}, 'Y'}, Dot{{-3.6f, -0.5f}, 'Y'}, Dot{{0.5f, 3.6f}, 'Y'},
        Dot{{-0.5f, -3.6f}, 'Y'}}},
  };
  return all;
}

Canvas shot(const Shot& s) {
  const Placement middle{static_cast<float>(s.width) / 2, static_cast<float>(s.height) / 2, 1, 0, 1};
  return draw({s.shape, {}}, s.width, s.height, middle, 'w');
}

}  // namespace

bool drawRangedWeapons(const std::filesystem::path& root) {
  const auto dir = root / "weapons";
  std::filesystem::create_directories(dir);
  bool ok = true;
  for (const Weapon& w : catalogue())
    ok = ok && carried(w.look).savePng(dir / (std::string(w.id) + ".png")) &&
         icon(w.look).savePng(dir / (std::string(w.id) + "_icon.png"));
  for (const Shot& s : shots()) ok = ok && shot(s).savePng(dir / (std::string(s.id) + ".png"));
  return ok;
}

}  // namespace artgen
