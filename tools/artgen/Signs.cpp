#include "tools/artgen/Signs.h"

#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

using Rows = std::vector<std::string>;

// 16 × 24: a board whose right end points the way on, a post, two tufts of grass at its foot.
const Rows kExitSign = {
    "................", "................", ".nnnnnnnnnnnn...", ".nBBBBBBBBBBBn..",
    ".nBBBBBBwBBBBBn.", ".nBBBBBBwwBBBBn.", ".nBwwwwwwwwBBBn.", ".nBwwwwwwwwwBBn.",
    ".nBwwwwwwwwBBBn.", ".nBBBBBBwwBBBBn.", ".nBBBBBBwBBBBbn.", ".bbbbbbbbbbbbb..",
    "......nBb.......", "......nBb.......", "......nBb.......", "......nbb.......",
    "......nBb.......", "......nBb.......", "......nBb.......", "......nbb.......",
    "......nBb.......", "......nBb.......", ".....EnBbE......", "................",
};

// 7 × 7: the glint a sign sheds when it shows itself.
const Rows kSparkle = {"...Y...", "...Y...", "..YwY..", "YYwwwYY", "..YwY..", "...Y...", "...Y..."};

}  // namespace

bool drawSigns(const std::filesystem::path& root) {
  const auto dir = root / "signs";
  std::filesystem::create_directories(dir);
  return savePixelMap(kExitSign, dir / "exit.png", true) && savePixelMap(kSparkle, dir / "sparkle.png");
}

}  // namespace artgen
