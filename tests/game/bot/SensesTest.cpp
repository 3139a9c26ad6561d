// What the bot reads of the terrain, on a small course built in the test: a floor with a gap, a
// wall, a one-way platform and a pool with a wall hanging into it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/ShapeColliders.h"
#include "game/bot/Senses.h"
#include "game/core/Vocabulary.h"
#include "tests/support/TestGame.h"

namespace game::bot {
namespace {

class SensesTest : public ::testing::Test {
 protected:
  SensesTest() {
    box({-3, -0.5f}, {6, 1}, Layers::Ground);     // floor from -6 to 0, its top at 0
    box({6, -0.5f}, {4, 1}, Layers::Ground);      // floor from 4 to 8: a gap of 4 between
    box({-5, 1.5f}, {1, 3}, Layers::Ground);      // a wall from -5.5 to -4.5
    box({12, 2.5f}, {2, 0.5f}, Layers::OneWay);   // a one-way platform, its top at 2.75
    box({20, 0}, {4, 4}, Layers::Water, true);    // a pool
    box({21.5f, 3}, {1, 4}, Layers::Ground);      // a wall hanging into the pool down to 1
    game.step();
  }

  void box(eng::Vec2 middle, eng::Vec2 size, int layer, bool trigger = false) {
    eng::GameObject* object = game.engine().createObject("Course");
    object->setLayer(layer);
    object->setPosition(middle);
    auto* collider = object->addComponent<eng::BoxCollider>();
    collider->setSize(size);
    collider->setTrigger(trigger);
  }

  /// The knight's middle standing on a floor whose top is at `floor`.
  Surroundings at(float x, float floor) { return sense(*game.engine().get<eng::PhysicsWorld>(), {{x, floor + 0.73f}, {}}); }

  eng::testing::TestGame game;
};

TEST_F(SensesTest, ReadsTheFloorAndWhatLiesAhead) {
  const Surroundings open = at(-2, 0);
  EXPECT_TRUE(open.landed);
  EXPECT_FALSE(open.onOneWay || open.inWater || open.pitBelow);
  EXPECT_FALSE(open.left.wall || open.left.gap || open.right.wall || open.right.gap);

  const Surroundings edge = at(-0.5f, 0);
  EXPECT_TRUE(edge.right.gap);
  EXPECT_FALSE(edge.left.gap || edge.right.wall);

  EXPECT_TRUE(at(0.25f, 0).landed) << "the middle past the floor's end, a sole still on it";
  EXPECT_FALSE(at(0.4f, 0).landed) << "both soles past it";

  const Surroundings wall = at(-3.8f, 0);
  EXPECT_TRUE(wall.left.wall);
  EXPECT_FALSE(wall.right.wall || wall.left.gap);
}

TEST_F(SensesTest, ReadsPlatformsWaterAndPits) {
  const Surroundings platform = at(12, 2.75f);
  EXPECT_TRUE(platform.landed && platform.onOneWay);
  EXPECT_TRUE(at(20, -0.73f).inWater);
  EXPECT_TRUE(at(2, 5).pitBelow) << "over the gap";
  EXPECT_FALSE(at(-2, 2).pitBelow) << "the floor is near below";
  EXPECT_FALSE(at(-2, 2).landed);
}

TEST_F(SensesTest, FindsALedgeToClimbAndAWallToDiveUnder) {
  const Surroundings below = at(-2, 0);
  ASSERT_TRUE(below.ledge.has_value()) << "the wall's top is within a jump";
  EXPECT_NEAR(below.ledge->y, 3, 0.01f);
  EXPECT_TRUE(below.ledge->x >= -5.5f && below.ledge->x <= -4.5f) << "on the wall's top";
  EXPECT_FALSE(at(-2, 4).ledge.has_value()) << "nothing above the wall's height";

  const Surroundings swimming = sense(*game.engine().get<eng::PhysicsWorld>(), {{20.5f, 1.2f}, {}});
  EXPECT_TRUE(swimming.inWater);
  EXPECT_TRUE(swimming.right.wall && swimming.right.under);
  EXPECT_FALSE(swimming.ledge.has_value()) << "inside the hanging wall is no ledge";
  EXPECT_FALSE(at(-3.8f, 0).left.under) << "a wall standing on the floor";
}

}  // namespace
}  // namespace game::bot
