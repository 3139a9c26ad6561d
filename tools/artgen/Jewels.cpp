// The jewels. Each kind has its own cut, so they are told apart by shape as well as colour: the
// ruby round, the diamond a brilliant with a flat crown and a pointed foot, the sapphire a tall
// oval, the emerald an octagonal step cut. Every gem is lit from the upper left with a white
// glint. The burst is the ring the diamond's strike grows to, three units across.
#include "tools/artgen/Jewels.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;

struct Gem {
  const char* id;  // file names: jewels/<id>.png, <id>_pickup.png, <id>_mark.png
  Rows gem;        // 8 × 8 at most
  Rows mark;       // 5 × 5
};

const std::array<Gem, 4> kGems = {{
    {"ruby",
     {"..RRRR..", ".RwYRRr.", "RwYRRRrr", "RYRRRRrr", "RRRRRrrr", "RRRrrrrr", ".rRrrrr.", "..rrrr.."},
     {".RRR.", "RwRRr", "RRRrr", "RRrrr", ".rrr."}},
    {"diamond",
     {".hiiiih.", "hiwwiiih", "iwwiwwii", "hiiiiiih", ".hiiiih.", "..hiih..", "...hh...", "........"},
     {"hiiih", "iwiih", ".hih.", "..h..", "....."}},
    {"sapphire",
     {"..CCCc..", ".CwCCcc.", ".wCCCcc.", "CCCCccuc", "CCCcccuu", ".cCccuu.", ".ccccuu.", "..cuuu.."},
     {".CCc.", "CwCcu", "CCccu", "CccuU", ".cuu."}},
    {"emerald",
     {"........", ".llllll.", "lwEEEEEe", "lEElEEee", "lEEEEEee", "eEEEEeee", ".eeeeee.", "........"},
     {".lll.", "lwEEe", "lEEee", "eEeee", ".eee."}},
}};

/// The rows drawn with a margin of `margin` pixels, outlined dark, then `rims` more outlines.
Canvas framed(const Rows& rows, int margin, const std::vector<Rgba>& rims) {
  Canvas c(static_cast<int>(rows[0].size()) + 2 * margin, static_cast<int>(rows.size()) + 2 * margin);
  c.draw(margin, margin, rows);
  c.outline(paletteColour('k'));
  for (const Rgba& rim : rims) c.outline(rim);
  return c;
}

/// 48 × 48: a white ring with eight short rays and a fainter inner ring, fading toward the inside.
Canvas burst() {
  constexpr int kSize = 48;
  constexpr float kCentre = kSize / 2.0f;
  Canvas c(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = x + 0.5f - kCentre, dy = y + 0.5f - kCentre;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float angle = std::atan2(dy, dx);
      // Eight rays: near each multiple of 45 degrees the ring reaches further out.
      const float ray = std::pow(std::abs(std::cos(4 * angle)), 24.0f);
      std::uint8_t alpha = 0;
      if (r >= 20 && r < 21.5f + 2.5f * ray)
        alpha = 235;
      else if (r >= 14 && r < 15.2f)
        alpha = 120;
      else if (r < 20)
        alpha = static_cast<std::uint8_t>(60 * (r / 20) * (r / 20));
      if (alpha) c.set(x, y, {240, 250, 255, alpha});
    }
  return c;
}

}  // namespace

bool drawJewels(const std::filesystem::path& root) {
  const auto dir = root / "jewels";
  std::filesystem::create_directories(dir);
  const Rgba rim = paletteColour('Y');
  bool ok = true;
  for (const Gem& gem : kGems) {
    const std::string id = gem.id;
    ok = ok && framed(gem.gem, 1, {}).savePng(dir / (id + ".png"));
    ok = ok && framed(gem.gem, 2, {rim}).savePng(dir / (id + "_pickup.png"));
    ok = ok && framed(gem.mark, 1, {}).savePng(dir / (id + "_mark.png"));
  }
  return ok && burst().savePng(dir / "diamond_burst.png");
}

}  // namespace artgen
