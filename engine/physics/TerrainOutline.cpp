/*
 * Finds the borders of solid cells by marking directed unit edges and then walking them.
 * boundaryEdges() sets a bit at the grid vertex each edge leaves from; traceFrom() follows the
 * bits and clears them as it goes, and traceOutlines() starts new loops until no bit is left.
 * surfaceRuns() works apart from this, scanning row by row.
 */
#include "engine/physics/TerrainOutline.h"

namespace eng {
namespace {

// Numbered counter-clockwise, so adding 1 modulo 4 turns left and adding 3 turns right.
enum Dir { kRight = 0, kUp = 1, kLeft = 2, kDown = 3 };
constexpr int kStep[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

struct EdgeMap {
  int width, height;
  std::vector<std::uint8_t> out;  // per grid vertex: a bit per outgoing boundary edge
  // A row has one more vertex than cells, hence width + 1.
  std::uint8_t& at(int x, int y) { return out[static_cast<std::size_t>(y * (width + 1) + x)]; }
};

EdgeMap boundaryEdges(int width, int height, const CellTest& solid) {
  EdgeMap m{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>((width + 1) * (height + 1)), 0)};
  auto is = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && solid(x, y); };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!is(x, y)) continue;
      // Each side is directed to keep the cell on its left. A lone cell at (0, 0) marks right at
      // (0, 0), up at (1, 0), left at (1, 1) and down at (0, 1).
      if (!is(x, y - 1)) m.at(x, y) |= 1 << kRight;
      if (!is(x + 1, y)) m.at(x + 1, y) |= 1 << kUp;
      if (!is(x, y + 1)) m.at(x + 1, y + 1) |= 1 << kLeft;
      if (!is(x - 1, y)) m.at(x, y + 1) |= 1 << kDown;
    }
  return m;
}

/// Where two outlines pinch at a vertex, turning left keeps each region's outline apart.
int nextDir(std::uint8_t bits, int arrived) {
  // Left, straight on, then right; never back. Arriving upward (1) tries 2, 1 and 0.
  for (int turn : {1, 0, 3}) {
    int d = (arrived + turn) % 4;
    if (bits & (1 << d)) return d;
  }
  return -1;
}

std::vector<Vec2> traceFrom(EdgeMap& m, int sx, int sy, int startDir) {
  std::vector<Vec2> corners;
  int x = sx, y = sy, dir = startDir;
  // The start edge stays marked until the loop comes back to take it.
  int prev = -1;
  for (;;) {
    // Only a change of direction makes a corner, which merges straight runs.
    if (dir != prev) corners.push_back({static_cast<float>(x), static_cast<float>(y)});
    if (!(x == sx && y == sy && dir == startDir)) m.at(x, y) &= static_cast<std::uint8_t>(~(1 << dir));
    x += kStep[dir][0];
    y += kStep[dir][1];
    prev = dir;
    int next = nextDir(m.at(x, y), dir);
    if (next < 0) break;  // cannot happen on a closed boundary; stops a broken trace
    // Passing through the start vertex is not enough; the loop closes when it would leave by the
    // start edge again.
    if (x == sx && y == sy && next == startDir) {
      m.at(x, y) &= static_cast<std::uint8_t>(~(1 << startDir));
      if (next == prev) corners.erase(corners.begin());  // the start was mid-segment
      break;
    }
    dir = next;
  }
  return corners;
}

}  // namespace

std::vector<std::vector<Vec2>> traceOutlines(int width, int height, const CellTest& solid) {
  std::vector<std::vector<Vec2>> loops;
  if (width <= 0 || height <= 0) return loops;
  EdgeMap m = boundaryEdges(width, height, solid);
  for (int y = 0; y <= height; ++y)
    for (int x = 0; x <= width; ++x)
      while (m.at(x, y) != 0) {
        int d = 0;
        while (!(m.at(x, y) & (1 << d))) ++d;
        loops.push_back(traceFrom(m, x, y, d));
      }
  return loops;
}

std::vector<SurfaceRun> surfaceRuns(int width, int height, const CellTest& cell, const CellTest& covered) {
  std::vector<SurfaceRun> runs;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width;) {
      // A cell in the top row has nothing above it, so its top is open.
      auto top = [&](int cx) { return cell(cx, y) && !(y + 1 < height && covered(cx, y + 1)); };
      if (!top(x)) {
        ++x;
        continue;
      }
      int start = x;
      while (x < width && top(x)) ++x;
      // Cells 2 to 4 of row 0 give a run from (2, 1) to (5, 1).
      float fy = static_cast<float>(y + 1);
      runs.push_back({{static_cast<float>(start), fy}, {static_cast<float>(x), fy}});
    }
  return runs;
}

}  // namespace eng
