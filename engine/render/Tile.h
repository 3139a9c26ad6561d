#pragma once
// Tile assets for tilemaps: a plain tile shows one sprite; a rule tile picks its sprite from
// rules about its eight neighbours (first matching rule wins, else a default sprite).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace eng {

class Tilemap;
class Value;

struct Vec2i {
  int x = 0, y = 0;
  constexpr bool operator==(const Vec2i&) const = default;
  constexpr Vec2i operator+(Vec2i o) const { return {x + o.x, y + o.y}; }
};

/// A sprite name resolved once against the library.
struct TileSprite {
  std::string name;
  SpriteId id = SpriteLibrary::kPlaceholder;
  bool resolved = false;
  SpriteId get(SpriteLibrary& library) {
    if (!resolved) {
      id = library.find(name);
      resolved = true;
    }
    return id;
  }
};

class Tile {
 public:
  explicit Tile(std::string name, std::string sprite = {}) : name_(std::move(name)), sprite_{std::move(sprite)} {}
  virtual ~Tile() = default;
  const std::string& name() const { return name_; }
  /// The sprite shown in that cell of the tilemap.
  virtual SpriteId spriteAt(const Tilemap& map, Vec2i cell, SpriteLibrary& library) const;
  /// Whether a change next to a cell can change this tile's sprite.
  virtual bool dependsOnNeighbours() const { return false; }

 protected:
  std::string name_;
  mutable TileSprite sprite_;
};

class RuleTile : public Tile {
 public:
  /// Neighbour conditions of a rule.
  enum Neighbor : int { DontCare = 0, This = 1, NotThis = 2 };
  /// The eight neighbours in the order top-left, top, top-right, left, right, bottom-left,
  /// bottom, bottom-right.
  static constexpr std::array<Vec2i, 8> kNeighborOffsets{
      {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

  struct Rule {
    std::array<int, 8> neighbors{};
    TileSprite sprite;
  };

  explicit RuleTile(std::string name, std::string defaultSprite = {}) : Tile(std::move(name), std::move(defaultSprite)) {}
  RuleTile& addRule(std::array<int, 8> neighbors, std::string sprite);
  const std::vector<Rule>& rules() const { return rules_; }

  SpriteId spriteAt(const Tilemap& map, Vec2i cell, SpriteLibrary& library) const override;
  bool dependsOnNeighbours() const override { return true; }
  /// Whether one neighbour condition holds for the tile in that cell (null: empty cell).
  /// Subclasses add their own condition codes here.
  virtual bool ruleMatch(int neighbor, const Tile* other) const;
  bool ruleMatches(const Rule& rule, const Tilemap& map, Vec2i cell) const;

 private:
  mutable std::vector<Rule> rules_;
};

/// Builds a rule tile from data: {"name", "defaultSprite", "rules": [{"sprite", "neighbors":
/// [8 codes]}]}. Bad pieces are logged with the source and skipped; answers null when the
/// description is unusable.
std::shared_ptr<RuleTile> ruleTileFromData(const Value& data, const std::string& source);

}  // namespace eng
