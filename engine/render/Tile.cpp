/*
 * Decides which sprite a tile shows in a cell and builds rule tiles from data. readRule appends
 * rules in the order of the data, and RuleTile::spriteAt tries them in that order, so the order
 * sets their priority. Sprite names are looked up on first use and the id is kept in the tile,
 * which is why the const spriteAt methods change mutable members.
 */
#include "engine/render/Tile.h"

#include "engine/core/Log.h"
#include "engine/data/Value.h"
#include "engine/render/Tilemap.h"

namespace eng {

SpriteId Tile::spriteAt(const Tilemap& /*map*/, Vec2i /*cell*/, SpriteLibrary& library) const {
  return sprite_.get(library);
}

RuleTile& RuleTile::addRule(std::array<int, 8> neighbors, std::string sprite) {
  rules_.push_back({neighbors, TileSprite{std::move(sprite)}});
  return *this;
}

// Tiles are compared by address, so two tiles with the same name are still different, and an empty
// cell (null) satisfies NotThis. Any other code accepts every neighbour.
bool RuleTile::ruleMatch(int neighbor, const Tile* other) const {
  switch (neighbor) {
    case This: return other == this;
    case NotThis: return other != this;
    default: return true;
  }
}

bool RuleTile::ruleMatches(const Rule& rule, const Tilemap& map, Vec2i cell) const {
  // DontCare is skipped before the map lookup, so it never reaches an overridden ruleMatch.
  for (std::size_t i = 0; i < kNeighborOffsets.size(); ++i)
    if (rule.neighbors[i] != DontCare && !ruleMatch(rule.neighbors[i], map.getTile(cell + kNeighborOffsets[i])))
      return false;
  return true;
}

SpriteId RuleTile::spriteAt(const Tilemap& map, Vec2i cell, SpriteLibrary& library) const {
  // A rule with eight DontCare codes always matches and hides the rules after it.
  for (Rule& rule : rules_)
    if (ruleMatches(rule, map, cell)) return rule.sprite.get(library);
  return sprite_.get(library);
}

namespace {

// Everything is checked before addRule, so a bad rule leaves the tile unchanged.
bool readRule(const Value& r, const std::string& where, RuleTile& tile) {
  const Value* sprite = r.find("sprite");
  const Value* neighbors = r.find("neighbors");
  if (sprite == nullptr || !sprite->isString()) {
    log::error(where, ".sprite: missing or not a string; rule skipped");
    return false;
  }
  if (neighbors == nullptr || !neighbors->isArray() || neighbors->size() != 8) {
    log::error(where, ".neighbors: expected 8 codes; rule skipped");
    return false;
  }
  std::array<int, 8> codes{};
  for (std::size_t i = 0; i < 8; ++i) {
    if (!(*neighbors)[i].isInt()) {
      log::error(where, ".neighbors[", i, "]: not an integer; rule skipped");
      return false;
    }
    codes[i] = static_cast<int>((*neighbors)[i].asInt());
  }
  tile.addRule(codes, sprite->asString());
  return true;
}

}  // namespace

std::shared_ptr<RuleTile> ruleTileFromData(const Value& data, const std::string& source) {
  if (!data.isObject()) {
    log::error(source, ": a rule tile must be an object");
    return nullptr;
  }
  auto tile = std::make_shared<RuleTile>(data.getString("name", source), data.getString("defaultSprite"));
  const Value* rules = data.find("rules");
  // Without rules the tile is still usable and shows its default sprite.
  if (rules == nullptr) return tile;
  if (!rules->isArray()) {
    log::error(source, ".rules: not an array");
    return tile;
  }
  for (std::size_t i = 0; i < rules->size(); ++i)
    readRule((*rules)[i], source + ".rules[" + std::to_string(i) + "]", *tile);
  return tile;
}

}  // namespace eng
