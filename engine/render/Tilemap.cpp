#include "engine/render/Tilemap.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/SpriteGeometry.h"

namespace eng {

Tilemap::Cell* Tilemap::find(Vec2i c) {
  auto it = cells_.find(key(c));
  return it == cells_.end() ? nullptr : &it->second;
}

const Tilemap::Cell* Tilemap::find(Vec2i c) const {
  auto it = cells_.find(key(c));
  return it == cells_.end() ? nullptr : &it->second;
}

const Tile* Tilemap::getTile(Vec2i cell) const {
  const Cell* c = find(cell);
  return c ? c->tile.get() : nullptr;
}

void Tilemap::grow(Vec2i c) {
  if (bounds_.size.x == 0 || bounds_.size.y == 0) {
    bounds_ = {c, {1, 1}};
    return;
  }
  Vec2i lo{std::min(bounds_.min.x, c.x), std::min(bounds_.min.y, c.y)};
  Vec2i hi{std::max(bounds_.max().x, c.x + 1), std::max(bounds_.max().y, c.y + 1)};
  bounds_ = {lo, {hi.x - lo.x, hi.y - lo.y}};
}

void Tilemap::markNeighboursStale(Vec2i c) {
  for (Vec2i offset : RuleTile::kNeighborOffsets)
    if (Cell* n = find(c + offset); n && n->tile->dependsOnNeighbours()) n->stale = true;
}

void Tilemap::setTile(Vec2i cell, std::shared_ptr<const Tile> tile) {
  if (tile == nullptr) {
    cells_.erase(key(cell));
  } else {
    Cell& c = cells_[key(cell)];
    c.tile = std::move(tile);
    c.stale = true;
    grow(cell);
  }
  markNeighboursStale(cell);
}

void Tilemap::clearAllTiles() {
  cells_.clear();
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
  if (cells_.empty()) {
    bounds_ = {};
    return;
  }
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  Vec2i lo{kMax, kMax}, hi{kMin, kMin};
  for (const auto& [k, cell] : cells_) {
    Vec2i c{static_cast<int>(std::int32_t(k >> 32)), static_cast<int>(std::int32_t(k & 0xffffffffu))};
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x + 1), std::max(hi.y, c.y + 1)};
  }
  bounds_ = {lo, {hi.x - lo.x, hi.y - lo.y}};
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
  return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

Vec2 Tilemap::cellCenterWorld(Vec2i cell) const {
  return gameObject().transformPoint({cell.x + 0.5f, cell.y + 0.5f});
}

void Tilemap::draw(RenderContext& ctx) {
  if (cells_.empty() || color.a <= 0) return;
  // The cells in view, by the view's corners in the map's own space.
  Rect view = ctx.view.worldRect();
  Vec2i a = worldToCell(view.min()), b = worldToCell(view.max());
  Vec2i lo{std::max(std::min(a.x, b.x), bounds_.min.x), std::max(std::min(a.y, b.y), bounds_.min.y)};
  Vec2i hi{std::min(std::max(a.x, b.x), bounds_.max().x - 1), std::min(std::max(a.y, b.y), bounds_.max().y - 1)};
  Placement at = Placement::of(gameObject());
  SortKey key{layer_.index(ctx.layers), orderInLayer, 0};
  for (int x = lo.x; x <= hi.x; ++x) {
    for (int y = lo.y; y <= hi.y; ++y) {
      Cell* cell = find({x, y});
      if (cell == nullptr) continue;
      SpriteId sprite = resolve({x, y}, *cell, ctx.sprites);
      Placement cellAt = at;
      cellAt.position = gameObject().transformPoint({x + 0.5f, y + 0.5f});
      emitSprite(ctx, key, sprite, cellAt, color * cell->color);
    }
  }
}

}  // namespace eng
