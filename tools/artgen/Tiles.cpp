#include "tools/artgen/Tiles.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;
constexpr int kTile = 16;
// One period of a gentle wave across a tile, for bedding lines that run on from tile to tile.
constexpr int kWave[kTile] = {0, 0, 1, 1, 1, 0, 0, -1, -1, -1, 0, 0, 1, 0, 0, -1};

// Colours the terrain adds to the shared palette: snow, slate, pine needles, the cave's far wall.
Rgba colour(char code) {
  switch (code) {
    case 'W': return {206, 222, 238, 255};  // snow shade
    case 'D': return {146, 176, 214, 255};  // snow shadow
    case 'Q': return {86, 98, 132, 255};    // slate
    case 'q': return {58, 64, 96, 255};     // slate dark
    case 'T': return {30, 80, 72, 255};     // pine dark
    case 'P': return {52, 120, 96, 255};    // pine
    case 'J': return {58, 52, 76, 255};     // cave far wall
    default: return paletteColour(code);
  }
}

void put(Canvas& c, int x, int y, char code) { c.set(x, y, colour(code)); }

bool isColour(Rgba p, char code) {
  const Rgba c = colour(code);
  return p.r == c.r && p.g == c.g && p.b == c.b && p.a == c.a;
}

void paint(Canvas& c, int x, int y, const Rows& rows) {
  for (std::size_t j = 0; j < rows.size(); ++j)
    for (std::size_t i = 0; i < rows[j].size(); ++i)
      if (rows[j][i] != '.') put(c, x + static_cast<int>(i), y + static_cast<int>(j), rows[j][i]);
}

// A repeatable per-pixel hash, so textures look scattered but never change between runs.
unsigned hash(int x, int y, int seed) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

struct Named {
  std::string name;
  Canvas canvas;
};
using Set = std::vector<Named>;

// Cuts a picture into tiles name_0, name_1, ... row by row from the top left.
void addSliced(Set& set, const std::string& name, const Canvas& picture) {
  const int columns = picture.width() / kTile, rows = picture.height() / kTile;
  for (int r = 0; r < rows; ++r)
    for (int col = 0; col < columns; ++col) {
      Canvas tile(kTile, kTile);
      for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) tile.set(x, y, picture.get(col * kTile + x, r * kTile + y));
      set.push_back({name + "_" + std::to_string(r * columns + col), tile});
    }
}

// ---- Terrain -------------------------------------------------------------------------------

struct Terrain;
using Texture = void (*)(Canvas&, const Terrain&, int variant);

// One terrain look: the lit surface band over an inner fill, the planks of its one-way
// platforms and the colours of its water.
struct Terrain {
  std::string name;  // its folder
  char lit, band, bandShade, shadow;  // surface band from its lit top row down to the shadow it casts
  int bandDepth;
  std::array<int, kTile> rag;  // extra band depth per column: the ragged lower edge
  char fill, fillDark, fillLight;
  Texture texture;
  char woodLight, wood, woodDark;
  bool snowCap;  // snow on the planks
  char foam, water, waterDeep;
};

void pebbles(Canvas& c, const Terrain& t, int variant) {
  static const std::array<std::array<int, 4>, 5> kStones[2] = {
      {{{2, 3, 3, 2}, {10, 1, 2, 2}, {12, 9, 3, 2}, {4, 11, 2, 2}, {8, 6, 2, 1}}},
      {{{1, 8, 2, 2}, {6, 2, 3, 2}, {11, 5, 2, 1}, {9, 12, 3, 2}, {3, 14, 2, 1}}}};
  for (const auto& s : kStones[variant]) {
    c.fill(s[0], s[1], s[2], s[3], colour(t.fillLight));
    c.fill(s[0], s[1] + s[3], s[2], 1, colour(t.fillDark));
  }
}

// Layered rock: two wavy bedding lines lit from above, and a couple of stones.
void strata(Canvas& c, const Terrain& t, int variant) {
  static const int kLines[2][2] = {{4, 11}, {1, 8}};
  for (int line : kLines[variant])
    for (int x = 0; x < kTile; ++x) {
      const int y = line + kWave[(x + line * 5) % kTile];
      put(c, x, y, t.fillDark);
      if (hash(x, y, 9) % 3) put(c, x, y + 1, t.fillLight);
    }
  for (auto [x, y] : {std::array<int, 2>{3 + variant * 6, 14 - variant * 9}, {11 - variant * 3, 7 + variant * 6}}) {
    c.fill(x, y, 2, 1, colour(t.fillLight));
    c.fill(x, y + 1, 2, 1, colour(t.fillDark));
  }
}

void slate(Canvas& c, const Terrain& t, int variant) {
  static const std::array<std::array<int, 3>, 4> kStreaks[2] = {
      {{{2, 3, 3}, {9, 7, 4}, {4, 12, 3}, {12, 13, 2}}}, {{{6, 2, 4}, {1, 9, 3}, {10, 10, 3}, {13, 4, 2}}}};
  for (const auto& s : kStreaks[variant]) {
    for (int i = 0; i < s[2]; ++i) put(c, s[0] + i, s[1] - i / 2, i == s[2] - 1 ? 'i' : t.fillLight);
    put(c, s[0], s[1] + 1, t.fillDark);
  }
}

Canvas fillTile(const Terrain& t, int variant) {
  Canvas c(kTile, kTile);
  c.fill(0, 0, kTile, kTile, colour(t.fill));
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      if (hash(x, y, variant + 7) % 53 == 0) put(c, x, y, t.fillDark);
  t.texture(c, t, variant);
  return c;
}

// side: -1 the left end of a surface, +1 the right end, 0 in between.
Canvas topTile(const Terrain& t, int side) {
  Canvas c = fillTile(t, 0);
  for (int x = 0; x < kTile; ++x) {
    const int depth = t.bandDepth + t.rag[static_cast<std::size_t>(x)];
    for (int y = 0; y < depth; ++y) put(c, x, y, y == depth - 1 ? t.bandShade : t.band);
    put(c, x, depth, t.shadow);
    put(c, x, 0, t.lit);
    if (hash(x, 1, 3) % 3 == 0) put(c, x, 1, t.lit);
  }
  if (side == 0) return c;
  const int edge = side < 0 ? 0 : kTile - 1, inner = edge - side;
  const int hang = t.bandDepth + 3;  // the band wraps over the corner and down the side
  for (int y = 1; y < kTile; ++y) put(c, edge, y, y < hang ? t.bandShade : t.fillDark);
  for (int y = 1; y < hang - 1; ++y) put(c, inner, y, t.band);
  c.set(edge, 0, {});
  put(c, inner, 0, t.lit);
  put(c, edge, 1, t.band);
  return c;
}

// Solid ground with open air below: a ceiling or the underside of a ledge.
Canvas underTile(const Terrain& t) {
  Canvas c = fillTile(t, 1);
  for (int x = 0; x < kTile; ++x) {
    put(c, x, kTile - 1, 'K');
    if (hash(x, 0, 11) % 2) put(c, x, kTile - 2, t.fillDark);
  }
  return c;
}

// Planks in the top six rows (the walkable part); side -1 / +1 for the platform's ends.
Canvas platformTile(const Terrain& t, int side) {
  Canvas c(kTile, kTile);
  const int top = t.snowCap ? 1 : 0;
  c.fill(0, top, kTile, 5 - top, colour(t.wood));
  c.fill(0, top, kTile, 1, colour(t.woodLight));
  c.fill(0, 4, kTile, 1, colour(t.woodDark));
  c.fill(0, 5, kTile, 1, colour('K'));
  for (int y = top + 1; y < 4; ++y) put(c, 8, y, t.woodDark);  // the seam between two planks
  put(c, 3, 2, t.woodDark);
  put(c, 12, 2, t.woodDark);
  if (t.snowCap)
    for (int x = 0; x < kTile; ++x) {
      put(c, x, 0, 'w');
      if (hash(x, 2, 5) % 3 == 0) put(c, x, 1, 'W');
    }
  if (side == 0) return c;
  const int edge = side < 0 ? 0 : kTile - 1;
  c.set(edge, 0, {});
  c.set(edge, 5, {});
  for (int y = 1; y < 5; ++y) put(c, edge, y, t.woodDark);
  const int post = side < 0 ? 3 : kTile - 5;  // a bracket under the end
  for (int y = 6; y < 10; ++y) c.fill(post, y, 2, 1, colour(y == 9 ? 'K' : t.woodDark));
  return c;
}

Canvas waterTile(const Terrain& t, bool surface) {
  Canvas c(kTile, kTile);
  c.fill(0, 0, kTile, kTile, colour(surface ? t.water : t.waterDeep));
  if (surface) {
    for (int x = 0; x < kTile; ++x) {
      const int wave = (x / 2) % 4;
      put(c, x, wave == 0 ? 0 : 1, t.foam);
      if (wave == 2) put(c, x, 0, t.foam);
    }
    c.fill(0, 9, kTile, kTile - 9, colour(t.waterDeep));
  }
  const char glint = surface ? t.foam : t.water;
  for (int x : {3, 4, 5}) put(c, x, surface ? 5 : 4, glint);
  for (int x : {10, 11}) put(c, x, surface ? 12 : 11, t.water);
  return c;
}

Set terrainSet(const Terrain& t) {
  Set set;
  set.push_back({"top", topTile(t, 0)});
  set.push_back({"top_left", topTile(t, -1)});
  set.push_back({"top_right", topTile(t, 1)});
  set.push_back({"fill", fillTile(t, 0)});
  set.push_back({"fill_alt", fillTile(t, 1)});
  set.push_back({"under", underTile(t)});
  set.push_back({"platform_left", platformTile(t, -1)});
  set.push_back({"platform", platformTile(t, 0)});
  set.push_back({"platform_right", platformTile(t, 1)});
  set.push_back({"water", waterTile(t, true)});
  set.push_back({"water_deep", waterTile(t, false)});
  return set;
}

const Terrain kMeadow{"meadow", 'l', 'E', 'e', 'b', 3, {0, 1, 1, 2, 1, 0, 0, 1, 2, 2, 1, 0, 1, 1, 0, 0},
                      'B', 'b', 'n', pebbles, 'n', 'B', 'b', false, 'i', 'C', 'c'};
const Terrain kCave{"cave", 'h', 'G', 'g', 'K', 2, {0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0},
                    'g', 'K', 'G', strata, 'n', 'B', 'b', false, 'C', 'c', 'u'};
const Terrain kSnow{"snow", 'w', 'W', 'D', 'q', 3, {0, 1, 1, 2, 3, 2, 1, 0, 0, 1, 1, 1, 2, 4, 2, 1},
                    'Q', 'q', 'a', slate, 'n', 'B', 'b', true, 'w', 'i', 'C'};

// ---- Shapes for decorations ----------------------------------------------------------------

// A cel-shaded ellipse lit from the upper left: light, mid and dark codes.
void ellipse(Canvas& c, float cx, float cy, float rx, float ry, const char (&shade)[3]) {
  shadedEllipse(c, cx, cy, rx, ry, {colour(shade[0]), colour(shade[1]), colour(shade[2])});
}

// A spike from (x, base) to a point length rows away (dir +1 hangs down, -1 points up).
void spike(Canvas& c, int x, int base, int halfWidth, int length, int dir, const char (&shade)[3]) {
  for (int i = 0; i < length; ++i) {
    const int half = (halfWidth * (length - i) + length / 2) / length, width = std::max(1, 2 * half);
    for (int k = 0; k < width; ++k)
      put(c, x - half + k, base + dir * i, shade[width == 1 ? 1 : k == 0 ? 0 : k == width - 1 ? 2 : 1]);
  }
}

void blades(Canvas& c, const std::vector<std::array<int, 2>>& blades, char tip, char stem) {
  for (const auto& [x, height] : blades)
    for (int i = 0; i < height; ++i) put(c, x, kTile - 1 - i, i == height - 1 ? tip : stem);
}

Canvas tuft() {
  Canvas c(kTile, kTile);
  blades(c, {{3, 4}, {4, 6}, {5, 3}, {7, 5}, {8, 7}, {9, 4}, {11, 5}, {12, 3}}, 'l', 'E');
  blades(c, {{6, 2}, {10, 2}}, 'E', 'e');
  return c;
}

// A flower head: four petals around its centre.
void blossom(Canvas& c, int x, int y, char petal, char centre) {
  for (auto [dx, dy] : std::vector<std::array<int, 2>>{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) put(c, x + dx, y + dy, petal);
  put(c, x, y, centre);
}

Canvas flower(char petal, char centre) {
  Canvas c(kTile, kTile);
  blades(c, {{7, 7}, {11, 4}}, 'E', 'e');
  blades(c, {{6, 2}, {8, 3}, {12, 2}}, 'l', 'E');
  blossom(c, 7, 8, petal, centre);
  blossom(c, 11, 11, petal, centre);
  return c;
}

Canvas bush() {
  Canvas c(kTile, kTile);
  ellipse(c, 8, 11.5f, 7.5f, 4.5f, {'l', 'E', 'e'});
  for (auto [x, y] : std::vector<std::array<int, 2>>{{4, 10}, {9, 9}, {11, 12}, {6, 13}}) put(c, x, y, 'Y');
  return c;
}

Canvas rock(bool snowy) {
  Canvas c(kTile, kTile);
  ellipse(c, 8, 12.5f, 6.5f, 3.5f, {'h', 'G', 'g'});
  if (snowy) ellipse(c, 7.5f, 10.5f, 5, 1.6f, {'w', 'w', 'W'});
  return c;
}

Canvas crystal() {
  Canvas c(kTile, kTile);
  spike(c, 7, 15, 2, 11, -1, {'w', 'V', 'v'});
  spike(c, 11, 15, 2, 7, -1, {'w', 'V', 'v'});
  spike(c, 4, 15, 1, 5, -1, {'V', 'V', 'v'});
  return c;
}

Canvas stalactite() {
  Canvas c(kTile, kTile);
  spike(c, 8, 0, 3, 11, 1, {'G', 'g', 'K'});
  spike(c, 3, 0, 2, 5, 1, {'G', 'g', 'K'});
  spike(c, 13, 0, 1, 4, 1, {'G', 'g', 'K'});
  return c;
}

Canvas icicles() {
  Canvas c(kTile, kTile);
  spike(c, 4, 0, 1, 9, 1, {'w', 'i', 'C'});
  spike(c, 8, 0, 2, 6, 1, {'w', 'i', 'C'});
  spike(c, 12, 0, 1, 8, 1, {'w', 'i', 'C'});
  return c;
}

Canvas mushrooms() {
  Canvas c(kTile, kTile);
  paint(c, 0, 7,
        {"....ssss........", "...sSSsSSs......", "..sSSSSSSSS.....", "..bSSSSSSSb..s..", "...bbhhbb...sSs.",
         ".....hh.....bhb.", ".....hh......h..", ".....hG......h..", "....GhGG....GhG."});
  return c;
}

Canvas snowMound() {
  Canvas c(kTile, kTile);
  blades(c, {{4, 8}, {9, 10}, {12, 7}}, 'b', 'b');
  put(c, 3, 10, 'b');
  put(c, 10, 8, 'b');
  ellipse(c, 8, 14.5f, 7.5f, 3, {'w', 'W', 'D'});
  for (auto [x, y] : std::vector<std::array<int, 2>>{{4, 8}, {9, 6}, {12, 9}}) put(c, x, y, 'w');
  return c;
}

// A snowy pine two tiles tall: three tiers of needles, snow on each tier's upper edge.
Canvas pine() {
  Canvas c(kTile, 2 * kTile);
  c.fill(7, 25, 2, 7, colour('b'));
  put(c, 7, 25, 'B');
  struct Tier {
    int top, height, half;
  };
  for (Tier tier : {Tier{16, 11, 7}, Tier{9, 10, 6}, Tier{2, 9, 4}})
    for (int i = 0; i < tier.height; ++i) {
      const int half = 1 + (tier.half * i) / tier.height;
      for (int dx = -half; dx < half; ++dx) {
        const bool snow = i < 3 || dx == -half;
        put(c, 8 + dx, tier.top + i, snow ? (dx < 0 ? 'w' : 'W') : (dx < 0 ? 'P' : 'T'));
      }
    }
  return c;
}

// A round leafy tree of 2 × 3 tiles.
Canvas tree() {
  Canvas c(2 * kTile, 3 * kTile);
  c.fill(13, 26, 6, 21, colour('B'));
  c.fill(13, 26, 2, 21, colour('n'));
  c.fill(18, 26, 1, 21, colour('b'));
  c.fill(11, 45, 10, 2, colour('b'));
  ellipse(c, 10, 20, 8, 7, {'l', 'E', 'e'});
  ellipse(c, 22, 19, 8, 7.5f, {'l', 'E', 'e'});
  ellipse(c, 16, 11, 10, 9, {'l', 'E', 'e'});
  c.outline(colour('e'));
  return c;
}

Set meadowDecor() {
  Set set = {{"tuft", tuft()}, {"flower_white", flower('w', 'y')}, {"flower_lilac", flower('V', 'Y')},
             {"bush", bush()}, {"rock", rock(false)}};
  addSliced(set, "tree", tree());
  return set;
}

// The cave's far wall: dim rock with one faint bedding line, quiet behind the play; its two
// kinds put the line at different heights so that the wall does not look ruled.
Canvas farWall(int variant) {
  Canvas c(kTile, kTile);
  c.fill(0, 0, kTile, kTile, colour('K'));
  const int line = variant ? 11 : 5;
  for (int x = 0; x < kTile; ++x) put(c, x, line + kWave[(x + line * 5) % kTile], 'J');
  return c;
}

Set caveDecor() {
  return {{"back", farWall(0)}, {"back_alt", farWall(1)}, {"crystal", crystal()},
          {"stalactite", stalactite()}, {"mushrooms", mushrooms()}, {"rock", rock(false)}};
}

Set snowDecor() {
  Set set;
  addSliced(set, "pine", pine());
  set.push_back({"icicles", icicles()});
  set.push_back({"mound", snowMound()});
  set.push_back({"rock", rock(true)});
  return set;
}

// ---- The village ---------------------------------------------------------------------------

void window(Canvas& c, int x, int y, char glass) {
  c.fill(x, y, 8, 8, colour('b'));
  c.fill(x + 1, y + 1, 6, 6, colour(glass));
  c.fill(x + 1, y + 4, 6, 1, colour('b'));
  c.fill(x + 4, y + 1, 1, 6, colour('b'));
  put(c, x + 2, y + 2, glass == 'y' ? 'Y' : 'w');
}

// A cottage of 3 × 3 tiles: plank walls, a shingled roof with a chimney, a door and two windows.
Canvas house(char glass) {
  Canvas c(3 * kTile, 3 * kTile);
  c.fill(36, 3, 5, 10, colour('G'));
  c.fill(36, 3, 5, 1, colour('h'));
  for (int y = 18; y < 47; ++y)
    for (int x = 3; x < 45; ++x) put(c, x, y, (y - 18) % 5 == 4 ? 'b' : x < 6 ? 'n' : 'B');
  for (int y = 1; y < 21; ++y) {  // shingle courses, the left slope in the light
    const int half = 3 + y;
    for (int x = 24 - half; x < 24 + half; ++x) {
      const bool course = y % 4 == 0 || y == 20;
      put(c, x, y, x < 24 ? (course ? 'r' : 'R') : (course ? 'K' : 'r'));
    }
    put(c, 24 - half, y, 'o');
  }
  c.fill(19, 31, 10, 16, colour('b'));
  c.fill(20, 32, 8, 15, colour('n'));
  for (int y = 33; y < 47; y += 4) c.fill(20, y, 8, 1, colour('B'));
  put(c, 26, 40, 'y');
  window(c, 7, 27, glass);
  window(c, 33, 27, glass);
  c.outline(colour('k'));
  return c;
}

Canvas fence() {
  Canvas c(kTile, kTile);
  paint(c, 0, 5,
        {"..nB......nB....", "..nB......nB....", "..nb......nb....", "nnnnnnnnnnnnnnnn", "BBBBBBBBBBBBBBBB",
         "..nb......nb....", "..nb......nb....", "nnnnnnnnnnnnnnnn", "bbbbbbbbbbbbbbbb", "..nb......nb....",
         "..bb......bb...."});
  return c;
}

// A street lamp two tiles tall.
Canvas lamp(char glass) {
  Canvas c(kTile, 2 * kTile);
  paint(c, 4, 6, {"..kkkk..", ".kggggk.", "kggggggk", ".k....k.", ".k....k.", ".k....k.", ".k....k.", "kggggggk",
                  "..kggk.."});
  c.fill(6, 9, 4, 4, colour(glass));
  put(c, 6, 9, glass == 'Y' ? 'w' : 'h');
  c.fill(7, 15, 2, 14, colour('g'));
  c.fill(7, 15, 1, 14, colour('G'));
  paint(c, 5, 29, {".gggG.", "ggggGG", "KKKKKK"});
  return c;
}

Set villagePieces(bool dusk) {
  Set set;
  addSliced(set, "house", house(dusk ? 'y' : 'a'));
  addSliced(set, "lamp", lamp(dusk ? 'Y' : 'a'));
  set.push_back({"fence", fence()});
  return set;
}

// Evening light: everything dims towards violet except what glows (lit glass, warm lights).
Rgba dusk(Rgba p) {
  if (p.a == 0 || isColour(p, 'y') || isColour(p, 'Y') || isColour(p, 'w')) return p;
  auto mix = [](std::uint8_t v, float k, int add) { return static_cast<std::uint8_t>(std::min(255.f, v * k + add)); };
  return {mix(p.r, 0.5f, 22), mix(p.g, 0.52f, 14), mix(p.b, 0.62f, 44), p.a};
}

bool saveSet(const Set& set, const fs::path& dir, Rgba (*recolour)(Rgba) = nullptr) {
  fs::create_directories(dir);
  bool ok = true;
  for (const Named& item : set) {
    Canvas c = item.canvas;
    if (recolour)
      for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.set(x, y, recolour(c.get(x, y)));
    ok = c.savePng(dir / (item.name + ".png")) && ok;
  }
  return ok;
}

Set joined(Set a, const Set& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

bool drawTiles(const fs::path& root) {
  const fs::path dir = root / "tiles";
  const Set meadow = joined(terrainSet(kMeadow), meadowDecor());
  bool ok = saveSet(meadow, dir / kMeadow.name);
  ok = saveSet(joined(terrainSet(kCave), caveDecor()), dir / kCave.name) && ok;
  ok = saveSet(joined(terrainSet(kSnow), snowDecor()), dir / kSnow.name) && ok;
  ok = saveSet(villagePieces(false), dir / "village") && ok;
  return saveSet(joined(meadow, villagePieces(true)), dir / "dusk", dusk) && ok;
}

}  // namespace artgen
