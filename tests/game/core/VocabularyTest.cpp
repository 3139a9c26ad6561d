// The settings data and the vocabulary name the same layers: the engine builds water and
// one-way platforms where the settings say, and game code looks for them where the vocabulary says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "game/core/Vocabulary.h"
#include "tests/support/TestGame.h"

namespace {

TEST(VocabularyTest, TheSettingsNameTheVocabularysLayersAndSortingLayers) {
  eng::testing::TestGame game;
  EXPECT_EQ(game.app().physics().oneWayLayer(), game::Layers::OneWay);
  EXPECT_EQ(game.app().physics().waterLayer(), game::Layers::Water);
  const std::vector<std::string> inDrawingOrder(game::SortingLayers::InDrawingOrder.begin(),
                                                game::SortingLayers::InDrawingOrder.end());
  EXPECT_EQ(game.app().renderer().sortingLayers().names(), inDrawingOrder);
}

}  // namespace
