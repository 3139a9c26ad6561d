// The backdrop behind the stages. Every look has three layers of 48 x 16 units: far hills drawn
// pale and half transparent (the sky tint shows through them), middle and near hills opaque in
// the look's colours with a lit rim (the game multiplies them by the sky tint). The sky is one
// shared band from white at the horizon to a pale blue at the top, tinted by the game. Clouds
// are white puffs with a grey belly in three sizes. The darkness is a black veil with a soft
// clear hole (drawn at a quarter of its size and scaled up). Rain is a pale cyan streak; a
// splash drop is a white-cyan dot.
#include "tools/artgen/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;
constexpr int kLayerW = 768, kLayerH = 256;

unsigned hash(int x, int seed) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// A ridge line: the height in pixels above the bottom at column x, from a few slow waves.
struct Ridge {
  float base, amp1, period1, amp2, period2, phase;
  float at(int x) const {
    const float t = static_cast<float>(x);
    return base + amp1 * std::sin(t / period1 + phase) + amp2 * std::sin(t / period2 + phase * 2.3f);
  }
};

enum class Crown { Round, Trees, Peaks, Pines };

struct LayerLook {
  Ridge ridge;
  Crown crown;
  Rgba body, rim, shade;
};

// Extra height from the layer's crown: bumps of tree tops, sharp peaks or pine spikes.
float crown(Crown kind, int x, int seed) {
  switch (kind) {
    case Crown::Round: return 0;
    case Crown::Trees: {
      const int cell = 14, i = x / cell, r = 5 + static_cast<int>(hash(i, seed) % 4);
      const float d = static_cast<float>(x % cell - cell / 2);
      return hash(i, seed + 1) % 3 == 0 ? 0 : std::max(0.0f, std::sqrt(std::max(0.0f, float(r * r) - d * d)) * 1.4f);
    }
    case Crown::Peaks: {
      const int cell = 96, i = x / cell;
      const float d = std::fabs(static_cast<float>(x % cell - cell / 2));
      return std::max(0.0f, 40.0f + static_cast<float>(hash(i, seed) % 30) - d * 1.1f);
    }
    case Crown::Pines: {
      const int cell = 9, i = x / cell;
      const float d = std::fabs(static_cast<float>(x % cell) - 4);
      return hash(i, seed) % 4 == 0 ? 0 : std::max(0.0f, 14.0f + static_cast<float>(hash(i, seed + 3) % 8) - d * 4);
    }
  }
  return 0;
}

Canvas hills(const LayerLook& look, int seed) {
  Canvas c(kLayerW, kLayerH);
  for (int x = 0; x < kLayerW; ++x) {
    const int top = kLayerH - static_cast<int>(look.ridge.at(x) + crown(look.crown, x, seed));
    for (int y = std::max(top, 0); y < kLayerH; ++y) {
      const int depth = y - top;
      // A lit rim along the ridge, then bands darkening downwards, dithered where they meet.
      Rgba colour = look.body;
      if (depth < 2) colour = look.rim;
      else if (depth > 60 || (depth > 52 && (x + y) % 2 == 0)) colour = look.shade;
      c.set(x, y, colour);
    }
  }
  return c;
}

// Cave layers: a rock floor of mounds and a ceiling of stalactites over the same band.
Canvas caveRock(const LayerLook& look, int seed) {
  Canvas c = hills(look, seed);
  for (int x = 0; x < kLayerW; ++x) {
    const int cell = 20, i = x / cell;
    const float d = std::fabs(static_cast<float>(x % cell - cell / 2));
    const int drop = 18 + static_cast<int>(hash(i, seed + 7) % 40) - static_cast<int>(d * 3.5f);
    for (int y = 0; y < std::max(drop, 12); ++y) c.set(x, y, y > std::max(drop, 12) - 3 ? look.rim : look.body);
  }
  return c;
}

Rgba rgb(int r, int g, int b, int a = 255) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
}

struct Look {
  std::string name;
  LayerLook far, middle, near;
  bool cave = false;
};

std::vector<Look> looks() {
  const Rgba farPale = rgb(226, 236, 248, 120), farRim = rgb(240, 246, 252, 140), farShade = rgb(210, 222, 240, 110);
  return {
      {"village",
       {{70, 18, 60, 9, 23, 0.4f}, Crown::Round, farPale, farRim, farShade},
       {{64, 16, 45, 6, 17, 1.3f}, Crown::Trees, rgb(92, 168, 96), rgb(150, 210, 120), rgb(70, 140, 84)},
       {{40, 10, 33, 5, 11, 2.1f}, Crown::Trees, rgb(56, 122, 70), rgb(112, 178, 96), rgb(40, 96, 58)}},
      {"village_dusk",
       {{74, 20, 55, 8, 21, 1.1f}, Crown::Round, farPale, farRim, farShade},
       {{62, 14, 40, 7, 15, 0.2f}, Crown::Trees, rgb(120, 92, 150), rgb(190, 140, 170), rgb(94, 70, 126)},
       {{38, 12, 30, 5, 12, 2.7f}, Crown::Trees, rgb(74, 58, 104), rgb(150, 100, 140), rgb(56, 44, 84)}},
      {"meadow",
       {{60, 14, 70, 8, 25, 2.2f}, Crown::Round, farPale, farRim, farShade},
       {{54, 12, 52, 6, 19, 0.9f}, Crown::Round, rgb(130, 196, 104), rgb(184, 228, 130), rgb(104, 170, 90)},
       {{34, 9, 36, 6, 13, 1.7f}, Crown::Trees, rgb(70, 150, 74), rgb(140, 206, 92), rgb(50, 116, 62)}},
      {"cave",
       {{50, 12, 40, 8, 15, 0.7f}, Crown::Round, rgb(120, 110, 150, 90), rgb(150, 140, 180, 110), rgb(100, 92, 130, 90)},
       {{44, 14, 30, 6, 11, 1.9f}, Crown::Round, rgb(70, 62, 96), rgb(110, 100, 140), rgb(56, 50, 80)},
       {{30, 10, 24, 5, 9, 2.6f}, Crown::Round, rgb(52, 46, 72), rgb(90, 82, 120), rgb(40, 36, 58)},
       true},
      {"snow",
       {{60, 10, 80, 6, 30, 1.5f}, Crown::Peaks, farPale, farRim, farShade},
       {{50, 10, 50, 6, 18, 0.5f}, Crown::Peaks, rgb(214, 228, 244), rgb(250, 252, 255), rgb(160, 184, 214)},
       {{32, 8, 34, 5, 12, 2.4f}, Crown::Pines, rgb(52, 110, 100), rgb(206, 222, 238), rgb(36, 86, 80)}},
  };
}

// White at the horizon to pale blue at the top, in dithered bands.
Canvas sky() {
  Canvas c(64, 320);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float t = static_cast<float>(y) / static_cast<float>(c.height() - 1);  // 0 top
      const float band = std::floor((1 - t) * 12 + ((x + y) % 2) * 0.5f) / 12;
      c.set(x, y, rgb(static_cast<int>(255 - 105 * band), static_cast<int>(255 - 65 * band), 255));
    }
  return c;
}

Canvas cloud(int w, int h, int seed) {
  Canvas c(w, h);
  const int puffs = 3 + seed % 3;
  for (int i = 0; i < puffs; ++i) {
    const float cx = w * (0.2f + 0.6f * static_cast<float>(i) / static_cast<float>(puffs - 1));
    const float r = h * (0.28f + 0.12f * static_cast<float>(hash(i, seed) % 3));
    const float cy = h - r - 1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        if (dx * dx + dy * dy > r * r) continue;
        const bool belly = y > h - 4 || dy > r * 0.45f;
        c.set(x, y, belly ? rgb(206, 214, 228) : rgb(250, 252, 255));
      }
  }
  return c;
}

// A veil with a clear hole in the middle, fading out over a few pixels (a quarter of a unit each).
Canvas darkness() {
  Canvas c(256, 144);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float dx = x + 0.5f - 128, dy = y + 0.5f - 72;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp((d - 12) / 16, 0.0f, 1.0f);
      // Four steps of alpha, dithered between, keep the edge in pixel-art terms.
      const float stepped = std::floor(a * 4 + ((x + y) % 2) * 0.5f) / 4;
      c.set(x, y, rgb(255, 255, 255, static_cast<int>(255 * std::min(stepped, 1.0f))));
    }
  return c;
}

bool save(const Canvas& c, const fs::path& file) {
  fs::create_directories(file.parent_path());
  return c.savePng(file);
}

}  // namespace

bool drawBackdrop(const fs::path& spritesDir) {
  const fs::path dir = spritesDir / "backdrop";
  bool ok = save(sky(), dir / "sky.png") && save(darkness(), dir / "darkness.png");
  int seed = 11;
  for (const Look& look : looks()) {
    const auto layer = [&](const LayerLook& l) { return look.cave ? caveRock(l, seed++) : hills(l, seed++); };
    ok = ok && save(layer(look.far), dir / look.name / "far.png") && save(layer(look.middle), dir / look.name / "middle.png") &&
         save(layer(look.near), dir / look.name / "near.png");
  }
  const struct {
    const char* depth;
    int w, h;
  } clouds[] = {{"far", 40, 14}, {"middle", 64, 22}, {"near", 96, 32}};
  for (const auto& size : clouds)
    for (int i = 0; i < 3; ++i)
      ok = ok && save(cloud(size.w, size.h, seed++), dir / ("cloud_" + std::string(size.depth) + "_" + std::to_string(i) + ".png"));
  Canvas rain(1, 6);
  for (int y = 0; y < 6; ++y) rain.set(0, y, rgb(190, 230, 250, 90 + 25 * y));
  Canvas drop(2, 2);
  drop.fill(0, 0, 2, 2, rgb(200, 240, 255));
  drop.set(0, 0, rgb(255, 255, 255));
  return ok && save(rain, dir / "rain.png") && save(drop, spritesDir / "effects" / "splash_drop.png");
}

}  // namespace artgen
