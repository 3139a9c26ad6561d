/*
 * Reads the three levels of animation data and answers lookups by name. A CharacterSet refers to
 * AnimationSets, which refer to SpriteSets, and the references are resolved through the asset
 * library while reading. Bad input is logged and replaced, so that a SpriteSet read here has at
 * least one sprite and an AnimationSet at least one animation. The playback code relies on this
 * when it takes the first element without a check.
 */
#include "game/player/animation/AnimationAssets.h"

#include "engine/core/Log.h"
#include "engine/data/MemberReader.h"

namespace game {

namespace {

// "Body0/Move_R" gives "Move_R"; a name without a slash is kept whole, and one ending in a slash
// gives an empty state name.
std::string stateName(std::string_view assetName) {
  auto slash = assetName.rfind('/');
  return std::string(slash == std::string_view::npos ? assetName : assetName.substr(slash + 1));
}

/// A list of names; entries that are not strings are logged and left out.
std::vector<std::string> readNames(const eng::MemberReader& reader, std::string_view key, const char* what) {
  std::vector<std::string> names;
  const eng::Value* list = reader.array(key);
  // A null list skips the loop and gives an empty result; the callers decide whether that is an
  // error.
  for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
    const eng::Value& item = (*list)[i];
    if (item.isString()) {
      names.push_back(item.asString());
      continue;
    }
    // The path carries the index in the source list, not in the result, so the message still
    // points at the right entry after earlier ones were left out.
    reader.error(eng::itemPath(key, i), eng::log::concat("expected ", what, ", found ", item.typeName(), "; left out"));
  }
  return names;
}

}  // namespace

SpriteSet SpriteSet::read(const eng::Value& asset, std::string_view source) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "switchTime", "sprites"});
  SpriteSet out;
  out.name = stateName(reader.string("name"));
  out.switchTime = static_cast<float>(reader.number("switchTime", kDefaultSwitchTime));
  // Zero is accepted: the animation then moves on at every update in which time has passed.
  if (out.switchTime < 0) {
    reader.error("switchTime", eng::log::concat("must not be negative, found ", out.switchTime, "; ",
                                                kDefaultSwitchTime, " used"));
    out.switchTime = kDefaultSwitchTime;
  }
  out.sprites = readNames(reader, "sprites", "a sprite name");
  if (out.sprites.empty()) {
    reader.error("sprites", "needs at least one sprite name; a placeholder frame is shown");
    // Adds one empty name, which AnimationSprite::play turns into the placeholder sprite. This
    // keeps the frame count above zero.
    out.sprites.emplace_back();
  }
  return out;
}

const SpriteSet& SpriteSet::placeholder() {
  // A function-local static lives until the program ends, so the pointer that AnimationSet::read
  // stores in a reference stays valid.
  static const SpriteSet set{"", kDefaultSwitchTime, {""}};
  return set;
}

AnimationSet AnimationSet::read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "set", "Additional"});
  AnimationSet out;
  out.name = reader.string("name");
  out.set = readAssetList<SpriteSet>(reader, "set", library);
  if (out.set.empty()) {
    reader.error("set", "needs at least one SpriteSet; a placeholder animation is shown");
    // first() dereferences set.front(), so the list must not stay empty.
    out.set.push_back(AssetRef<SpriteSet>::of("", &SpriteSet::placeholder()));
  }
  out.Additional = readNames(reader, "Additional", "a template name");
  return out;
}

// Compares the state name held in the SpriteSet, not the asset name: "Move_R" matches the asset
// "Body0/Move_R". The pointer refers to the asset's own data and is not the caller's to delete.
const SpriteSet* AnimationSet::find(std::string_view state) const {
  for (const AssetRef<SpriteSet>& s : set)
    if (s->name == state) return s.get();
  return nullptr;
}

CharacterSet CharacterSet::read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library) {
  eng::MemberReader reader(asset, source, "");
  reader.warnUnknown({"kind", "name", "character"});
  CharacterSet out;
  out.character = readAssetList<AnimationSet>(reader, "character", library);
  if (out.character.empty()) reader.error("character", "lists no AnimationSet");
  return out;
}

// Compares the reference's asset name here, unlike AnimationSet::find. With duplicates the first
// entry wins.
AssetRef<AnimationSet> CharacterSet::find(std::string_view name) const {
  for (const AssetRef<AnimationSet>& a : character)
    if (a.name() == name) return a;
  return {};
}

}  // namespace game
