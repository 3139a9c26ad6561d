#pragma once
// Terrain from a grid of cells (1 world unit each, cell (0, 0) at the object's origin, y up).
// Solid regions become chain loops around their outlines, so bodies slide along any number of
// tiles without catching on inner corners; one-way cells become a chain along the top of each
// run, on the one-way platform layer whatever the object's layer.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/TerrainOutline.h"

namespace eng {

enum class TerrainCell : std::uint8_t { Empty = 0, Solid = 1, OneWay = 2 };

class TilemapCollider : public Collider {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  TerrainCell cell(int x, int y) const;
  /// Row-major from the bottom row; oneWay may be empty.
  void setGrid(int width, int height, const std::vector<bool>& solid, const std::vector<bool>& oneWay = {});
  void setGrid(int width, int height, const std::function<TerrainCell(int x, int y)>& cell);
  /// Changes one cell and rebuilds the chains.
  void setCell(int x, int y, TerrainCell cell);
  /// A point in a solid cell (one-way cells have no inside).
  bool fillsPoint(Vec2 world) const override;

  // Designer fields: width, height and cells (0 empty, 1 solid, 2 one-way), row-major from the
  // bottom row.
  int width_ = 0;
  int height_ = 0;
  std::vector<int> cells_;

 protected:
  void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  void addLoop(const ShapeFrame& frame, std::vector<Vec2> loop, ShapeList& out) const;
  void addSurface(const ShapeFrame& frame, const SurfaceRun& run, ShapeList& out) const;
};

}  // namespace eng
