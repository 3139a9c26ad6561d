#pragma once
// The terrain's rule tile: the engine's rule tile with three more neighbour conditions (any
// tile, one of the tiles it connects to, nothing) and a list of other tiles, by name, that it
// may treat as itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Tile.h"

namespace game {

class AdvancedRuleTile : public eng::RuleTile {
 public:
  /// Condition codes after the base ones (1 this tile, 2 not this tile).
  enum Neighbor : int { Any = 3, Specified = 4, Nothing = 5 };

  bool alwaysConnect = false;
  std::vector<std::string> tilesToConnect;  // names of the other tiles
  bool checkSelf = true;

  using eng::RuleTile::RuleTile;
  bool ruleMatch(int neighbor, const eng::Tile* other) const override { return RuleMatch(neighbor, other); }
  bool RuleMatch(int neighbor, const eng::Tile* tile) const;

 private:
  bool connects(const eng::Tile* tile) const;
};

/// The rule tile description of ruleTileFromData plus "alwaysConnect", "tilesToConnect" and
/// "checkSelf"; bad pieces are logged with the source and skipped.
std::shared_ptr<AdvancedRuleTile> advancedRuleTileFromData(const eng::Value& data, const std::string& source);

/// A rule tile that stands in for a set of plain tiles (by name) wherever a stage has them.
struct SurfaceRule {
  std::shared_ptr<AdvancedRuleTile> tile;
  std::vector<std::string> members;
};

/// A "RuleTile" data asset: the rule tile's description plus "members", the names it replaces.
SurfaceRule surfaceRuleFromData(const eng::Value& data, const std::string& source);

}  // namespace game
