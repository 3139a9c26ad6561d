/*
 * Turns a trader's data into a TradeSet, reading from the outside in: read takes the pools,
 * readWare one pool's list, readPattern one ware. Bad input is logged with its path and replaced
 * by an empty or zero value, so a caller gets a usable set with exactly two pools whatever the
 * data holds.
 */
#include "game/items/TradeSet.h"

#include "engine/core/Log.h"
#include "engine/data/MemberReader.h"

namespace game {
namespace {

Pattern readPattern(const eng::Value& item, std::string_view file, const std::string& path) {
  eng::MemberReader reader(item, file, path);
  Pattern pattern;
  if (!item.isObject()) {
    reader.error("", "expected a ware {\"name\", \"cost\"}; left empty, never offered");
    return pattern;
  }
  reader.warnUnknown({"name", "cost", "pickup", "icon", "title"});
  pattern.name = reader.string("name");
  pattern.pickup = reader.string("pickup");
  pattern.icon = reader.string("icon");
  pattern.title = LocalizedString::read(reader, "title");
  // Empty means neither a name nor a pickup; a ware with only a pickup is still offered.
  if (pattern.empty()) reader.error("name", "missing; the ware is never offered");
  const std::int64_t cost = reader.integer("cost", 0);
  if (!reader.has("cost")) reader.warn("cost", "missing; the ware is given for nothing");
  if (cost < 0) reader.error("cost", eng::log::concat(cost, " is below 0; the ware is given for nothing"));
  // A price of -5 becomes 0, which keeps the rule that a cost is never negative.
  pattern.cost = cost < 0 ? 0 : static_cast<int>(cost);
  // Weapons are left out of this check because the trade panel takes their icon from the weapon
  // catalogue.
  if (!pattern.isWeapon() && pattern.icon.empty()) reader.warn("icon", "missing; the ware shows no icon");
  return pattern;
}

// A ware that could not be read still takes its place in the pool as an empty pattern. It can
// therefore be drawn: with three good wares and one empty, about one draw in four leaves its offer
// empty.
Ware readWare(const eng::Value& item, std::string_view file, const std::string& path) {
  eng::MemberReader reader(item, file, path);
  Ware ware;
  const eng::Value* list = item.isObject() ? reader.array("pattern") : nullptr;
  if (list == nullptr || !list->isArray()) {
    // A member of another type has its line already.
    if (list || !item.isObject() || !reader.has("pattern")) reader.error("pattern", "expected a list of wares; the pool is empty");
    return ware;
  }
  if (list->size() == 0) reader.warn("pattern", "empty; its offers stay empty");
  for (std::size_t i = 0; i < list->size(); ++i)
    ware.pattern.push_back(readPattern((*list)[i], file, eng::itemPath(reader.at("pattern"), i)));
  return ware;
}

}  // namespace

TradeSet TradeSet::read(const eng::Value& asset, std::string_view source) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "ware"});
  TradeSet set;
  const eng::Value* pools = reader.array("ware");
  if (pools == nullptr || !pools->isArray()) {
    // A member of another type has its line already.
    if (pools || !reader.has("ware")) reader.error("ware", "expected a list of two pools; the trader offers nothing");
    return set;
  }
  if (pools->size() < kPools)
    reader.error("ware", eng::log::concat(pools->size(), " pools, two are used; the missing ones are empty"));
  if (pools->size() > kPools)
    reader.warn("ware", eng::log::concat(pools->size(), " pools, two are used; the rest are left out"));
  // The set starts with two empty pools, so with one pool in the data only index 0 is replaced and
  // index 1 stays valid and empty.
  for (std::size_t i = 0; i < kPools && i < pools->size(); ++i)
    set.ware[i] = readWare((*pools)[i], reader.file(), eng::itemPath("ware", i));
  return set;
}

}  // namespace game
