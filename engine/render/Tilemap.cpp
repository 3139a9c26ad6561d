/*
 * Keeps tiles in square chunks that exist only where there are tiles, and draws the cells in view.
 * setTile updates the tile counts and the bounds and marks the cell, and neighbours whose look
 * depends on it, as stale. A stale cell asks its tile for a sprite the next time draw or spriteAt
 * needs it, and the answer is reused until the next change. Removing tiles does not shrink the
 * bounds; compressBounds recomputes them.
 */
#include "engine/render/Tilemap.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteGeometry.h"

namespace eng {

Tilemap::Chunk* Tilemap::findChunk(Vec2i chunk) {
  auto it = chunks_.find(key(chunk));
  return it == chunks_.end() ? nullptr : &it->second;
}

const Tilemap::Chunk* Tilemap::findChunk(Vec2i chunk) const {
  auto it = chunks_.find(key(chunk));
  return it == chunks_.end() ? nullptr : &it->second;
}

// An empty cell inside an existing chunk gives null just like a missing chunk, so callers can rely
// on a found cell having a tile.
Tilemap::Cell* Tilemap::find(Vec2i c) {
  Chunk* chunk = findChunk(chunkOf(c));
  Cell* cell = chunk ? &chunk->cells[indexInChunk(c)] : nullptr;
  return cell && cell->tile ? cell : nullptr;
}

const Tilemap::Cell* Tilemap::find(Vec2i c) const {
  const Chunk* chunk = findChunk(chunkOf(c));
  const Cell* cell = chunk ? &chunk->cells[indexInChunk(c)] : nullptr;
  return cell && cell->tile ? cell : nullptr;
}

const Tile* Tilemap::getTile(Vec2i cell) const {
  const Cell* c = find(cell);
  return c ? c->tile.get() : nullptr;
}

// The upper bound is exclusive, hence the + 1. Bounds at (0, 0) of size (1, 1) that take in (3,
// -1) become min (0, -1) and size (4, 2). A zero size means no bounds yet.
void Tilemap::grow(Vec2i c) {
  if (bounds_.size.x == 0 || bounds_.size.y == 0) {
    bounds_ = {c, {1, 1}};
    return;
  }
  Vec2i lo{std::min(bounds_.min.x, c.x), std::min(bounds_.min.y, c.y)};
  Vec2i hi{std::max(bounds_.max().x, c.x + 1), std::max(bounds_.max().y, c.y + 1)};
  bounds_ = {lo, {hi.x - lo.x, hi.y - lo.y}};
}

// The offsets are symmetric, so the cells a rule tile looks at are also the ones that look at it.
void Tilemap::markNeighboursStale(Vec2i c) {
  for (Vec2i offset : RuleTile::kNeighborOffsets)
    if (Cell* n = find(c + offset); n && n->tile->dependsOnNeighbours()) n->stale = true;
}

void Tilemap::setTile(Vec2i cell, std::shared_ptr<const Tile> tile) {
  if (tile == nullptr) {
    auto it = chunks_.find(key(chunkOf(cell)));
    if (it == chunks_.end()) return;
    Chunk& chunk = it->second;
    Cell& c = chunk.cells[indexInChunk(cell)];
    if (c.tile == nullptr) return;
    c = Cell{};  // an emptied cell forgets its colour, as a new one starts white
    --tileCount_;
    // Erasing the chunk invalidates chunk and c, so neither may be used after this.
    if (--chunk.tiles == 0) chunks_.erase(it);
  } else {
    Chunk& chunk = chunks_[key(chunkOf(cell))];
    Cell& c = chunk.cells[indexInChunk(cell)];
    // Only a cell that was empty raises the counts; replacing a tile leaves them, and the cell's
    // colour, as they were.
    if (c.tile == nullptr) {
      ++chunk.tiles;
      ++tileCount_;
    }
    c.tile = std::move(tile);
    c.stale = true;
    grow(cell);
  }
  markNeighboursStale(cell);
}

void Tilemap::clearAllTiles() {
  chunks_.clear();
  tileCount_ = 0;
  bounds_ = {};
}

void Tilemap::setColor(Vec2i cell, Color tint) {
  if (Cell* c = find(cell)) c->color = tint;
}

Color Tilemap::getColor(Vec2i cell) const {
  const Cell* c = find(cell);
  return c ? c->color : Color::white();
}

void Tilemap::compressBounds() {
  bounds_ = {};
  for (const auto& [k, chunk] : chunks_) {
    // The key holds chunk x in its upper 32 bits and y in the lower ones. Going through int32_t
    // restores the sign: 0xffffffff becomes -1.
    Vec2i origin{static_cast<int>(std::int32_t(k >> 32)) * kChunkSide,
                 static_cast<int>(std::int32_t(k & 0xffffffffu)) * kChunkSide};
    for (int y = 0; y < kChunkSide; ++y)
      for (int x = 0; x < kChunkSide; ++x)
        if (chunk.cells[indexInChunk({x, y})].tile) grow(origin + Vec2i{x, y});
  }
}

SpriteId Tilemap::resolve(Vec2i c, Cell& cell, SpriteLibrary& library) {
  if (cell.stale) {
    cell.sprite = cell.tile->spriteAt(*this, c, library);
    cell.stale = false;
  }
  return cell.sprite;
}

SpriteId Tilemap::spriteAt(Vec2i cell) {
  Cell* c = find(cell);
  SpriteLibrary* library = gameObject().engine().get<SpriteLibrary>();
  if (c == nullptr || library == nullptr) return SpriteLibrary::kPlaceholder;
  return resolve(cell, *c, *library);
}

Vec2i Tilemap::worldToCell(Vec2 world) const {
  Vec2 local = gameObject().inverseTransformPoint(world);
  // floor is needed because a cast rounds toward zero: -0.5 belongs to cell -1, not 0.
  return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

Vec2 Tilemap::cellCenterWorld(Vec2i cell) const {
  return gameObject().transformPoint({cell.x + 0.5f, cell.y + 0.5f});
}

void Tilemap::draw(RenderContext& ctx) {
  if (tileCount_ == 0 || color.a <= 0) return;
  // The cells in view, by the view's corners in the map's own space.
  Rect view = ctx.view.worldRect();
  Vec2i a = worldToCell(view.min()), b = worldToCell(view.max());
  // lo and hi are both inclusive, hence the - 1 on the exclusive bounds. If view and bounds do not
  // overlap, lo lies past hi and no cell is visited.
  Vec2i lo{std::max(std::min(a.x, b.x), bounds_.min.x), std::max(std::min(a.y, b.y), bounds_.min.y)};
  Vec2i hi{std::min(std::max(a.x, b.x), bounds_.max().x - 1), std::min(std::max(a.y, b.y), bounds_.max().y - 1)};
  Placement at = Placement::of(gameObject());
  SortKey sortKey{layer_.index(ctx.layers), orderInLayer, 0};
  // The map's transform is affine: a cell's centre is the origin plus whole steps along x and y.
  Vec2 origin = gameObject().transformPoint({0, 0});
  Vec2 stepX = gameObject().transformPoint({1, 0}) - origin, stepY = gameObject().transformPoint({0, 1}) - origin;
  // The shift rounds down for negative cells too, so cell -1 falls in chunk -1.
  for (int cx = lo.x >> kChunkBits; cx <= hi.x >> kChunkBits; ++cx) {
    for (int cy = lo.y >> kChunkBits; cy <= hi.y >> kChunkBits; ++cy) {
      Chunk* chunk = findChunk({cx, cy});
      if (chunk == nullptr) continue;
      int x0 = std::max(lo.x, cx * kChunkSide), x1 = std::min(hi.x, cx * kChunkSide + kChunkSide - 1);
      int y0 = std::max(lo.y, cy * kChunkSide), y1 = std::min(hi.y, cy * kChunkSide + kChunkSide - 1);
      for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
          Cell& cell = chunk->cells[indexInChunk({x, y})];
          if (cell.tile == nullptr) continue;
          SpriteId sprite = resolve({x, y}, cell, ctx.sprites);
          // With origin (10, 0) and steps of 2 along each axis, cell (3, 1) is centred at (17, 3).
          at.position = origin + stepX * (x + 0.5f) + stepY * (y + 0.5f);
          emitSprite(ctx, sortKey, sprite, at, color * cell.color);
        }
      }
    }
  }
}

}  // namespace eng
