#include "game/world/AdvancedRuleTile.h"

#include "engine/core/Log.h"
#include "engine/data/Value.h"
#include "game/world/ArrayExt.h"

namespace game {

bool AdvancedRuleTile::connects(const eng::Tile* tile) const {
  return tile != nullptr && ArrayExt::Contains(tilesToConnect, tile->name());
}

bool AdvancedRuleTile::RuleMatch(int neighbor, const eng::Tile* tile) const {
  switch (neighbor) {
    case This: return alwaysConnect && connects(tile) ? true : tile == this;
    case NotThis: return alwaysConnect && connects(tile) ? false : tile != this;
    case Any: return checkSelf ? tile != nullptr : tile != nullptr && tile != this;
    case Specified: return connects(tile);
    case Nothing: return tile == nullptr;
    default: return eng::RuleTile::ruleMatch(neighbor, tile);
  }
}

std::shared_ptr<AdvancedRuleTile> advancedRuleTileFromData(const eng::Value& data, const std::string& source) {
  std::shared_ptr<eng::RuleTile> base = eng::ruleTileFromData(data, source);
  if (base == nullptr) return nullptr;
  auto tile = std::make_shared<AdvancedRuleTile>(base->name(), data.getString("defaultSprite"));
  for (const eng::RuleTile::Rule& rule : base->rules()) tile->addRule(rule.neighbors, rule.sprite.name);
  tile->alwaysConnect = data.getBool("alwaysConnect", false);
  tile->checkSelf = data.getBool("checkSelf", true);
  if (const eng::Value* names = data.find("tilesToConnect")) {
    if (!names->isArray()) eng::log::error(source, ".tilesToConnect: not an array; none kept");
    else
      for (std::size_t i = 0; i < names->size(); ++i) {
        if ((*names)[i].isString()) tile->tilesToConnect.push_back((*names)[i].asString());
        else eng::log::error(source, ".tilesToConnect[", i, "]: not a tile name; skipped");
      }
  }
  return tile;
}

}  // namespace game
