#pragma once
// A grid of tiles keyed by integer cell coordinates, one world unit per cell, with its origin
// at the object's position. Each cell has a tile and a colour tint; rule tiles pick their
// sprites from their neighbours and are re-evaluated when cells around them change. Only
// cells in view are drawn. Cells are stored in dense square chunks, so drawing a view reads
// rows of cells and looks up only the few chunks it spans.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Tile.h"

namespace eng {

/// Cells from min (inclusive) to min + size (exclusive).
struct BoundsInt {
  Vec2i min, size;
  constexpr bool operator==(const BoundsInt&) const = default;
  constexpr Vec2i max() const { return min + size; }
  constexpr bool contains(Vec2i c) const {
    return c.x >= min.x && c.y >= min.y && c.x < min.x + size.x && c.y < min.y + size.y;
  }
};

class Tilemap : public DrawableComponent {
 public:
  Color color = Color::white();
  int orderInLayer = 0;

  const std::string& sortingLayer() const { return layer_.name(); }
  void setSortingLayer(std::string name) { layer_.set(std::move(name)); }

  /// Puts a tile in a cell (null clears it); the cell keeps its colour.
  void setTile(Vec2i cell, std::shared_ptr<const Tile> tile);
  const Tile* getTile(Vec2i cell) const;
  bool hasTile(Vec2i cell) const { return getTile(cell) != nullptr; }
  void clearAllTiles();
  std::size_t tileCount() const { return tileCount_; }

  /// The cell's tint (white when unset); setting it on an empty cell does nothing.
  void setColor(Vec2i cell, Color c);
  Color getColor(Vec2i cell) const;

  /// Grows as tiles are placed; stays until compressBounds() shrinks it to the occupied cells.
  BoundsInt cellBounds() const { return bounds_; }
  void compressBounds();

  /// The sprite the cell shows now (rule tiles evaluated against their neighbours).
  SpriteId spriteAt(Vec2i cell);
  Vec2i worldToCell(Vec2 world) const;
  Vec2 cellCenterWorld(Vec2i cell) const;

  void draw(RenderContext& ctx) override;

 private:
  struct Cell {
    std::shared_ptr<const Tile> tile;
    Color color = Color::white();
    SpriteId sprite = SpriteLibrary::kPlaceholder;
    bool stale = true;
  };
  static constexpr int kChunkBits = 4;
  static constexpr int kChunkSide = 1 << kChunkBits;
  struct Chunk {
    std::array<Cell, kChunkSide * kChunkSide> cells;
    int tiles = 0;
  };
  // Arithmetic shifts floor negative cells into their chunk.
  static Vec2i chunkOf(Vec2i c) { return {c.x >> kChunkBits, c.y >> kChunkBits}; }
  static std::size_t indexInChunk(Vec2i c) {
    return static_cast<std::size_t>((c.y & (kChunkSide - 1)) * kChunkSide + (c.x & (kChunkSide - 1)));
  }
  static std::uint64_t key(Vec2i chunk) {
    return (std::uint64_t(std::uint32_t(chunk.x)) << 32) | std::uint32_t(chunk.y);
  }
  Chunk* findChunk(Vec2i chunk);
  const Chunk* findChunk(Vec2i chunk) const;
  Cell* find(Vec2i c);
  const Cell* find(Vec2i c) const;
  void markNeighboursStale(Vec2i c);
  void grow(Vec2i c);
  SpriteId resolve(Vec2i c, Cell& cell, SpriteLibrary& library);

  std::unordered_map<std::uint64_t, Chunk> chunks_;
  std::size_t tileCount_ = 0;
  BoundsInt bounds_;
  SortingLayerRef layer_;
};

}  // namespace eng
