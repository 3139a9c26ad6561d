// The flying and swimming enemies, each drawn facing right from a few lit shapes posed per "move"
// frame (the left-facing frames are mirror images), in two looks of one drawing each: bats
// (Flier), birds (Bomber), flies (BotFly, drawn nose to the right, as they turn along their
// flight) and fish; and the rock and the bomb the birds drop. They float in the middle of their cells, where their colliders sit.
#include "tools/artgen/FlyingEnemies.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Sheet.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

struct Point {
  float x, y;
};

/// Fills the triangle with the fill colour and draws its edges in the edge colour.
void wing(Canvas& c, Point a, Point b, Point d, char fill, char edge) {
  auto side = [](Point p, Point q, float x, float y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float s1 = side(a, b, px, py), s2 = side(b, d, px, py), s3 = side(d, a, px, py);
      const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
      if (inside) c.set(x, y, paletteColour(fill));
    }
  line(c, a.x, a.y, b.x, b.y, edge);
  line(c, b.x, b.y, d.x, d.y, edge);
}

/// Heights of a wing tip through one beat: up, level, down, level.
const std::vector<float> kBeat = {1.5f, 7, 12.5f, 7};

// ---- Bats (Flier) ----------------------------------------------------------------------------

struct BatLook {
  char body[4];
  char membrane, bone, eye;
};
constexpr BatLook kDuskBat{"VvK", 'v', 'K', 'y'};
constexpr BatLook kFrostBat{"iCc", 'C', 'c', 'R'};

Canvas bat(const BatLook& look, float tip) {
  Canvas c(16, 16);
  wing(c, {6, 8}, {0.5f, tip}, {5, 12}, look.membrane, look.bone);
  wing(c, {10, 8}, {15.5f, tip}, {11, 12}, look.membrane, look.bone);
  shadedEllipse(c, 8.5f, 9.5f, 3.2f, 3.6f, shade(look.body));
  c.draw(6, 5, {"K...K", "vK.Kv"});  // ears
  dot(c, 9, 9, look.eye);
  dot(c, 11, 9, look.eye);
  c.draw(9, 11, {"w.w"});  // fangs
  return c;
}

// ---- Birds (Bomber) --------------------------------------------------------------------------

struct BirdLook {
  char body[4];
  char wing, wingEdge, beak;
};
constexpr BirdLook kRockCrow{"hgK", 'g', 'K', 'o'};
constexpr BirdLook kSnowGull{"whG", 'h', 'G', 'y'};

Canvas bird(const BirdLook& look, float tip) {
  Canvas c(20, 16);
  line(c, 5, 9, 1, 11, look.wingEdge);  // tail
  line(c, 5, 10, 1, 12, look.wingEdge);
  shadedEllipse(c, 9.5f, 9.5f, 5.2f, 3.4f, shade(look.body));
  shadedEllipse(c, 14.5f, 7.5f, 2.6f, 2.4f, shade(look.body));
  line(c, 17, 7, 19, 8, look.beak);
  dot(c, 17, 8, look.beak);
  dot(c, 15, 6, 'k');
  c.draw(8, 13, {"o..o", "o..o"});  // feet
  wing(c, {7, 8}, {4, tip}, {12, 8}, look.wing, look.wingEdge);
  return c;
}

// ---- Flies (BotFly) --------------------------------------------------------------------------

struct FlyLook {
  char body[4];
  char eye, wing;
};
constexpr FlyLook kScrapFly{"hGg", 'R', 'i'};
constexpr FlyLook kSparkFly{"Yyo", 'C', 'w'};

Canvas fly(const FlyLook& look, float tip) {
  Canvas c(16, 16);
  const float lift = (tip - 7) / 3;  // the wings' sweep, -2 .. 2
  shadedEllipse(c, 7.5f, 4.5f + lift, 3.4f, 2.2f, shade("iaa"));  // wings, seen through
  shadedEllipse(c, 5.5f, 5.0f + lift * 0.7f, 2.6f, 1.8f, shade({look.wing, 'i', 'a', 0}));
  for (int leg = 0; leg < 3; ++leg) line(c, 5.0f + 2 * leg, 11, 4.0f + 2 * leg, 13, 'k');
  shadedEllipse(c, 6.5f, 9.0f, 4.2f, 2.8f, shade(look.body));
  c.draw(4, 8, {"k.k.k"});  // stripes
  shadedEllipse(c, 11.8f, 8.8f, 2.4f, 2.4f, shade(look.body));
  shadedEllipse(c, 12.5f, 8.3f, 1.4f, 1.4f, shade({look.eye, look.eye, 'k', 0}));
  dot(c, 12, 8, 'w');
  line(c, 14, 10, 15, 11, 'k');  // sting at the nose
  return c;
}

// ---- Fish (Fish) -----------------------------------------------------------------------------

struct FishLook {
  char body[4];
  char fin, belly;
  bool teeth;
};
constexpr FishLook kPondFish{"Yor", 'r', 'Y', false};
constexpr FishLook kCavePiranha{"hGg", 'K', 'R', true};

Canvas fish(const FishLook& look, float tip) {
  Canvas c(16, 16);
  const float sway = (tip - 7) / 2.5f;  // the tail's swing, about -2 .. 2
  wing(c, {4, 8}, {0.5f, 4.5f + sway}, {0.5f, 11.5f + sway}, look.fin, look.fin);  // tail
  wing(c, {6, 5.5f}, {8, 3}, {10, 5.5f}, look.fin, look.fin);                       // back fin
  shadedEllipse(c, 8.5f, 8.0f, 5.4f, 3.4f, shade(look.body));
  line(c, 5, 10, 11, 10, look.belly);
  dot(c, 11, 7, 'w');
  dot(c, 12, 7, 'k');
  if (look.teeth) c.draw(12, 9, {"w.w", ".w."});
  line(c, 7, 8, 8, 9, look.fin);  // gill
  return c;
}

// ---- What the bombers drop ------------------------------------------------------------------

Canvas rock() {
  Canvas c(8, 8);
  shadedEllipse(c, 4, 4.2f, 3.2f, 2.8f, shade("hGg"));
  dot(c, 3, 3, 'w');
  return c;
}

Canvas bomb() {
  Canvas c(8, 8);
  shadedEllipse(c, 4, 4.6f, 3.0f, 3.0f, shade("rRr"));
  line(c, 4, 1.5f, 5, 0, 'n');  // fuse
  dot(c, 5, 0, 'y');
  dot(c, 3, 3, 'o');
  return c;
}

template <class Look, class Draw>
std::vector<Canvas> beat(const Look& look, Draw draw) {
  std::vector<Canvas> out;
  for (float tip : kBeat) out.push_back(draw(look, tip));
  return out;
}

}  // namespace

bool drawFlyingEnemies(const std::filesystem::path& root) {
  const auto dir = root / "enemies";
  std::filesystem::create_directories(dir);
  SheetWriter drops("enemy_drops", 8, 8, 1, 2);
  drops.add("rock", 0, 0, rock());
  drops.add("bomb", 1, 0, bomb());
  return drops.save(dir) && saveMoveSheet(dir, "dusk_bat", beat(kDuskBat, bat)) && saveMoveSheet(dir, "frost_bat", beat(kFrostBat, bat)) &&
         saveMoveSheet(dir, "rock_crow", beat(kRockCrow, bird)) && saveMoveSheet(dir, "snow_gull", beat(kSnowGull, bird)) &&
         saveMoveSheet(dir, "scrap_fly", beat(kScrapFly, fly)) && saveMoveSheet(dir, "spark_fly", beat(kSparkFly, fly)) &&
         saveMoveSheet(dir, "pond_fish", beat(kPondFish, fish)) &&
         saveMoveSheet(dir, "cave_piranha", beat(kCavePiranha, fish));
}

}  // namespace artgen
