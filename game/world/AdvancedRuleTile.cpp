/*
 * Tests neighbouring cells against a rule's condition codes and builds such tiles from data.
 * Loading lets the engine's loader read the description first, then copies its name and rules into
 * the extended tile and adds the extra fields.
 */
#include "game/world/AdvancedRuleTile.h"

#include "engine/core/Log.h"
#include "engine/data/Value.h"
#include "game/world/ArrayExt.h"

namespace game {

bool AdvancedRuleTile::connects(const eng::Tile* tile) const {
  // Listed tiles are matched by name, whereas the tile itself is recognised by its address.
  return tile != nullptr && ArrayExt::Contains(tilesToConnect, tile->name());
}

bool AdvancedRuleTile::RuleMatch(int neighbor, const eng::Tile* tile) const {
  switch (neighbor) {
    // With `alwaysConnect` and "Grass" listed, a Grass neighbour satisfies This and fails NotThis.
    // An empty cell does the reverse, since null is never this tile.
    case This: return alwaysConnect && connects(tile) ? true : tile == this;
    case NotThis: return alwaysConnect && connects(tile) ? false : tile != this;
    case Any: return checkSelf ? tile != nullptr : tile != nullptr && tile != this;
    // Looks at the list alone, whatever `alwaysConnect` says.
    case Specified: return connects(tile);
    case Nothing: return tile == nullptr;
    default: return eng::RuleTile::ruleMatch(neighbor, tile);
  }
}

namespace {

// The strings of a list member; other items are logged and skipped.
std::vector<std::string> names(const eng::Value& data, const std::string& key, const std::string& source) {
  std::vector<std::string> out;
  const eng::Value* list = data.find(key);
  // A missing key is allowed and gives an empty list without a message.
  if (list == nullptr) return out;
  if (!list->isArray()) {
    eng::log::error(source, ".", key, ": not an array; none kept");
    return out;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].isString()) out.push_back((*list)[i].asString());
    else eng::log::error(source, ".", key, "[", i, "]: not a tile name; skipped");
  }
  return out;
}

}  // namespace

std::shared_ptr<AdvancedRuleTile> advancedRuleTileFromData(const eng::Value& data, const std::string& source) {
  std::shared_ptr<eng::RuleTile> base = eng::ruleTileFromData(data, source);
  // Null means the base description failed to load; callers must test for it.
  if (base == nullptr) return nullptr;
  auto tile = std::make_shared<AdvancedRuleTile>(base->name(), data.getString("defaultSprite"));
  for (const eng::RuleTile::Rule& rule : base->rules()) tile->addRule(rule.neighbors, rule.sprite.name);
  tile->alwaysConnect = data.getBool("alwaysConnect", false);
  tile->checkSelf = data.getBool("checkSelf", true);
  tile->tilesToConnect = names(data, "tilesToConnect", source);
  return tile;
}

SurfaceRule surfaceRuleFromData(const eng::Value& data, const std::string& source) {
  SurfaceRule rule{advancedRuleTileFromData(data, source), {}};
  // Members are read only for a usable tile, so a failed rule has a null tile and replaces
  // nothing.
  if (rule.tile != nullptr) rule.members = names(data, "members", source);
  return rule;
}

}  // namespace game
