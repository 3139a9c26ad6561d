#pragma once
// Outlines of the solid regions of a grid of unit cells, for terrain colliders. Cell (x, y)
// covers [x, x+1] × [y, y+1]; y grows upward.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

using CellTest = std::function<bool(int x, int y)>;

/// Closed outlines with the solid side on the left: counter-clockwise around solid regions,
/// clockwise around holes. Cells outside the grid count as empty. Straight runs of cell edges
/// are merged into one segment; cells touching only at a corner get separate outlines.
std::vector<std::vector<Vec2>> traceOutlines(int width, int height, const CellTest& solid);

/// The top surfaces of horizontal runs of cells: each run as its left and right end points.
struct SurfaceRun {
  Vec2 left, right;
};
std::vector<SurfaceRun> surfaceRuns(int width, int height, const CellTest& cell, const CellTest& covered);

}  // namespace eng
