/*
 * Keeps a row-major grid of cells and builds Box2D chains from it. Solid cells go through
 * traceOutlines() and become closed loops, one-way cells go through surfaceRuns() and become short
 * open chains. Points stay in cell units until frame.map() places them, after the offset is added.
 * Chains are one-sided, so both builders reverse the point order under a mirroring frame.
 */
#include "engine/physics/TilemapCollider.h"

#include <cmath>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Chain vertices closer than this (a tiny scale) would trip Box2D's checks.
constexpr float kSmallestCell = 0.02f;

// Flipping one axis makes the cross product negative; flipping both is a half turn and leaves it
// positive.
bool mirrored(const ShapeFrame& f) { return Vec2::cross(f.axisX, f.axisY) < 0; }

}  // namespace

bool TilemapCollider::fillsPoint(Vec2 world) const {
  Vec2 local = gameObject().inverseTransformPoint(world);
  // A plain cast rounds towards zero and would put -0.5 in cell 0; floor puts it in cell -1,
  // outside the grid.
  return cell(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))) == TerrainCell::Solid;
}

TerrainCell TilemapCollider::cell(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return TerrainCell::Empty;
  std::size_t i = static_cast<std::size_t>(y * width_ + x);
  // cells_ is a designer field and may be shorter than the grid says; the cells it lacks read as
  // empty.
  return i < cells_.size() ? static_cast<TerrainCell>(cells_[i]) : TerrainCell::Empty;
}

void TilemapCollider::setGrid(int width, int height, const std::vector<bool>& solid,
                              const std::vector<bool>& oneWay) {
  auto at = [&](const std::vector<bool>& v, int x, int y) {
    std::size_t i = static_cast<std::size_t>(y * width + x);
    // A short or empty vector reads as false, which is why oneWay can be left out. A cell set in
    // both vectors becomes solid.
    return i < v.size() && v[i];
  };
  setGrid(width, height, [&](int x, int y) {
    return at(solid, x, y) ? TerrainCell::Solid : at(oneWay, x, y) ? TerrainCell::OneWay : TerrainCell::Empty;
  });
}

void TilemapCollider::setGrid(int width, int height, const std::function<TerrainCell(int x, int y)>& cell) {
  // A negative size becomes 0 and leaves an empty grid.
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  cells_.assign(static_cast<std::size_t>(width_ * height_), 0);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) cells_[static_cast<std::size_t>(y * width_ + x)] = static_cast<int>(cell(x, y));
  // Called once, when the size and all cells agree with each other.
  shapeChanged();
}

void TilemapCollider::setCell(int x, int y, TerrainCell value) {
  // Besides the range, the array must match the grid, or the index below could fall outside it.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || cells_.size() != static_cast<std::size_t>(width_ * height_))
    return;
  cells_[static_cast<std::size_t>(y * width_ + x)] = static_cast<int>(value);
  shapeChanged();
}

void TilemapCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
  if (cells_.size() != static_cast<std::size_t>(width_ * height_)) {
    log::error("physics: TilemapCollider on ", gameObject().name(), ": \"cells\" has ", cells_.size(),
               " entries for a ", width_, " x ", height_, " grid; no terrain built");
    return;
  }
  if (std::min(frame.axisX.length(), frame.axisY.length()) < kSmallestCell) return;
  auto solid = [&](int x, int y) { return cell(x, y) == TerrainCell::Solid; };
  auto oneWay = [&](int x, int y) { return cell(x, y) == TerrainCell::OneWay; };
  // Solid and one-way cells both cover what is below them, so in a stack of one-way cells only the
  // top one gets a surface.
  auto covered = [&](int x, int y) { return cell(x, y) != TerrainCell::Empty; };
  for (auto& loop : traceOutlines(width_, height_, solid)) addLoop(frame, std::move(loop), out);
  for (const SurfaceRun& run : surfaceRuns(width_, height_, oneWay, covered)) addSurface(frame, run, out);
}

void TilemapCollider::addLoop(const ShapeFrame& frame, std::vector<Vec2> loop, ShapeList& out) const {
  // Box2D needs at least 3 points for a loop.
  if (loop.size() < 3) return;
  std::vector<b2Vec2> points;
  for (Vec2 p : loop) points.push_back(toB2(frame.map(p + offset())));
  // Chains collide on their right side only: a mirror must not turn the terrain inside out.
  if (mirrored(frame)) std::reverse(points.begin(), points.end());
  auto chain = std::make_unique<b2ChainShape>();
  // CreateLoop copies the points, so the local vector may go afterwards.
  chain->CreateLoop(points.data(), static_cast<int>(points.size()));
  out.push_back({std::move(chain), -1});
}

void TilemapCollider::addSurface(const ShapeFrame& frame, const SurfaceRun& run, ShapeList& out) const {
  // Right to left, so the solid side faces up; the ghost ends make the run's ends smooth.
  Vec2 ends[2] = {run.right, run.left};
  // For cells 2 to 4 of the bottom row the ends are (5, 1) and (2, 1), the ghosts (6, 1) and (1,
  // 1).
  Vec2 ghosts[2] = {run.right + Vec2{1, 0}, run.left - Vec2{1, 0}};
  // Ends and ghosts swap together, so each ghost stays beyond its own end.
  if (mirrored(frame)) std::swap(ends[0], ends[1]), std::swap(ghosts[0], ghosts[1]);
  b2Vec2 points[2] = {toB2(frame.map(ends[0] + offset())), toB2(frame.map(ends[1] + offset()))};
  auto chain = std::make_unique<b2ChainShape>();
  chain->CreateChain(points, 2, toB2(frame.map(ghosts[0] + offset())), toB2(frame.map(ghosts[1] + offset())));
  // world() is dereferenced, so a grid with one-way surfaces must be built while the collider has
  // a world.
  out.push_back({std::move(chain), world()->oneWayLayer()});
}

}  // namespace eng
