#pragma once
// A headless game with a 1/64 s frame (so 0.125 s switch times fall on whole frames), helpers
// to add data assets from JSON text and to build a character whose picture child plays them.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/AssetLibrary.h"
#include "engine/data/Json.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/animation/AnimationSprite.h"
#include "tests/support/TestGame.h"

namespace animation_test {

class AnimationFixture : public ::testing::Test {
 protected:
  eng::testing::TestGame game{{.frameTime = 1.0 / 64}};

  eng::Engine& engine() { return game.engine(); }
  const eng::AssetLibrary* assets() { return game.engine().get<eng::AssetLibrary>(); }
  eng::AssetLibrary& library() { return *engine().get<eng::AssetLibrary>(); }
  eng::SpriteLibrary& sprites() { return *engine().get<eng::SpriteLibrary>(); }

  /// Adds every asset of a JSON array (or one asset object) to the game's library.
  void addAssets(std::string_view json) {
    std::optional<eng::Value> parsed = eng::parseJson(json, "test assets");
    ASSERT_TRUE(parsed);
    for (const eng::Value& asset : parsed->isArray() ? parsed->items() : eng::Value::Array{*parsed})
      ASSERT_TRUE(library().add(asset.getString("kind"), asset.getString("name"), asset, "test assets"));
  }

  /// A character object (on the layer) with a "Sprite" child playing the named set (none when
  /// empty); started.
  game::AnimationSprite* character(const std::string& set, int layer = 0) {
    eng::GameObject* root = engine().createObject("Character");
    root->setLayer(layer);
    eng::GameObject* picture = engine().createObject("Sprite", root);
    picture->addComponent<eng::SpriteRenderer>();
    auto* animator = picture->addComponent<game::AnimationSprite>();
    if (!set.empty()) animator->animationSet = game::AssetRef<game::AnimationSet>(assets(), set);
    game.step();
    return animator;
  }

  eng::SpriteId shown(game::AnimationSprite& a) { return a.gameObject().getComponent<eng::SpriteRenderer>()->sprite(); }

  /// For each of `updates` frames, the index in `frames` of the sprite shown (-1: another one).
  std::vector<int> playback(game::AnimationSprite& a, const std::vector<std::string>& frames, int updates) {
    std::vector<int> out;
    for (int i = 0; i < updates; ++i) {
      game.step();
      int index = -1;
      for (std::size_t f = 0; f < frames.size(); ++f)
        if (shown(a) == sprites().find(frames[f])) index = static_cast<int>(f);
      out.push_back(index);
    }
    return out;
  }
};

/// n copies of each value in turn.
inline std::vector<int> runs(std::initializer_list<int> values, int n) {
  std::vector<int> out;
  for (int v : values) out.insert(out.end(), static_cast<std::size_t>(n), v);
  return out;
}

inline std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace animation_test
