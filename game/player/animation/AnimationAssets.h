#pragma once
// The designer's animation data: a SpriteSet is one looping flip-book (a state such as
// "Move_R"), an AnimationSet is one character's looks, a CharacterSet lists the selectable looks.
//
//   {"kind": "SpriteSet", "name": "Body0/Move_R", "switchTime": 0.12, "sprites": ["player/a", ...]}
//   {"kind": "AnimationSet", "name": "Body0", "set": ["Body0/Stand_R", ...], "Additional": ["Aura"]}
//   {"kind": "CharacterSet", "name": "BodyStyles", "character": ["Body0", "Body1"]}
//
// Asset names are unique per kind, so a SpriteSet's asset name may carry its owner as a prefix:
// its state name is the part after the last '/'.
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"
#include "game/core/DataAsset.h"

namespace game {

struct SpriteSet {
  static constexpr const char* kKind = "SpriteSet";
  static constexpr float kDefaultSwitchTime = 0.1f;

  std::string name;                  // the state name
  float switchTime = kDefaultSwitchTime;  // seconds each sprite stays on screen
  std::vector<std::string> sprites;  // frame sprite names, never empty ("" draws the placeholder)

  static SpriteSet read(const eng::Value& asset, std::string_view source);
  /// One placeholder frame; stands in for an animation set that has none.
  static const SpriteSet& placeholder();
};

struct AnimationSet {
  static constexpr const char* kKind = "AnimationSet";

  std::string name;
  std::vector<AssetRef<SpriteSet>> set;  // never empty; the first is the default
  std::vector<std::string> Additional;   // templates of extra effect objects for this look

  static AnimationSet read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library);
  const SpriteSet& first() const { return *set.front(); }
  /// The first animation with this state name, or nullptr.
  const SpriteSet* find(std::string_view state) const;
};

struct CharacterSet {
  static constexpr const char* kKind = "CharacterSet";

  std::vector<AssetRef<AnimationSet>> character;

  static CharacterSet read(const eng::Value& asset, std::string_view source, const eng::AssetLibrary& library);
  /// The look with this asset name, or an empty reference.
  AssetRef<AnimationSet> find(std::string_view name) const;
};

}  // namespace game
