// The bot's routes on small courses built in the test, each a place where running straight at
// the goal gets nowhere: a wall too high with planks behind, a block above the goal, a wall
// hanging into a pool; where he cannot go; and when the bot turns to the route and back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/ShapeColliders.h"
#include "game/bot/Routes.h"
#include "game/core/Vocabulary.h"
#include "tests/support/TestGame.h"

namespace game::bot {
namespace {

struct Box {
  eng::Vec2 low, high;
  int layer = Layers::Ground;
};

struct Case {
  const char* name;
  std::vector<Box> course;
  eng::Vec2 feet, goal;
  std::function<bool(eng::Vec2 next)> heads;  // true when the next place goes the right way
};

constexpr Box kFloor{{-12, -1}, {40, 0}};

void build(eng::testing::TestGame& game, const Case& c) {
  for (const Box& box : c.course) {
    eng::GameObject* object = game.engine().createObject("Course");
    object->setLayer(box.layer);
    object->setPosition((box.low + box.high) * 0.5f);
    auto* collider = object->addComponent<eng::BoxCollider>();
    collider->setSize(box.high - box.low);
    collider->setTrigger(box.layer == Layers::Water);
  }
  game.step();
}

constexpr eng::Vec2 kLow{-12, -8}, kHigh{40, 14};

std::optional<eng::Vec2> nextOn(const Case& c) {
  eng::testing::TestGame game;
  build(game, c);
  Routes routes;
  routes.survey(*game.engine().get<eng::PhysicsWorld>(), kLow, kHigh);
  return routes.next(c.feet, {c.goal.x, c.goal.y + Routes::kMiddle});
}

TEST(RoutesTest, FindsTheWayWhereStraightGetsNowhere) {
  const Case cases[] = {
      {"back to the planks and up them over a wall too high",
       {kFloor, {{5, 0}, {6, 10}}, {{0, 2.5f}, {2, 3}, Layers::OneWay}, {{-4, 5.5f}, {-2, 6}, Layers::OneWay},
        {{1, 8.5f}, {4, 9}, Layers::OneWay}},
       {4.5f, 0}, {10, 0}, [](eng::Vec2 next) { return next.x < 4.5f; }},
      {"off the block's edge to a goal below it",
       {kFloor, {{10, 4}, {14, 5}}}, {12.5f, 5}, {12.5f, 0}, [](eng::Vec2 next) { return next.x >= 13.5f || next.x <= 10.5f; }},
      {"down under a wall that hangs into the pool",
       {{{-12, -1}, {20, 0}}, {{20, -7}, {28, -6}}, {{28, -1}, {40, 0}}, {{20, -6}, {28, 0}, Layers::Water}, {{23, -3}, {25, 14}}},
       {21.5f, -2}, {32, 0}, [](eng::Vec2 next) { return next.y < -2; }},
  };
  for (const Case& c : cases) {
    const std::optional<eng::Vec2> next = nextOn(c);
    ASSERT_TRUE(next.has_value()) << c.name << ": no way found";
    EXPECT_TRUE(c.heads(*next)) << c.name << ": heads for " << next->x << ", " << next->y;
  }
}

// A large stage's map is read over several frames; until it is whole there is no route, then
// the route is the one a map read at once gives.
TEST(RoutesTest, AMapReadInPiecesGivesNoRouteUntilItIsWhole) {
  const Case over{"back to the planks", {kFloor, {{5, 0}, {6, 10}}, {{0, 2.5f}, {2, 3}, Layers::OneWay},
                                         {{-4, 5.5f}, {-2, 6}, Layers::OneWay}, {{1, 8.5f}, {4, 9}, Layers::OneWay}},
                  {4.5f, 0}, {10, 0}, {}};
  eng::testing::TestGame game;
  build(game, over);
  const eng::PhysicsWorld& physics = *game.engine().get<eng::PhysicsWorld>();
  const eng::Vec2 goal{over.goal.x, over.goal.y + Routes::kMiddle};
  Routes whole;
  whole.survey(physics, kLow, kHigh);
  Routes pieces;
  pieces.survey(physics, kLow, kHigh, 100);
  int frames = 1;
  for (; !pieces.complete(); ++frames) {
    EXPECT_FALSE(pieces.next(over.feet, goal).has_value()) << "a route on a map read " << frames << " times";
    pieces.resume(physics, 100);
  }
  EXPECT_EQ(frames, (52 * 22 + 99) / 100);  // the map's cells, a hundred at a time
  const auto expected = whole.next(over.feet, goal), got = pieces.next(over.feet, goal);
  ASSERT_TRUE(expected.has_value() && got.has_value());
  EXPECT_EQ(*got, *expected);
}

TEST(RoutesTest, KnowsNoWayWhereTheKnightCannotGo) {
  const Case cases[] = {
      {"into a room walled all round", {kFloor, {{30, 0}, {31, 6}}, {{37, 0}, {38, 6}}, {{30, 6}, {38, 7}}}, {10, 0}, {34, 0}, {}},
      {"under a wall that leaves less than his height above the pool's floor",
       {{{-12, -1}, {20, 0}}, {{20, -7}, {28, -6}}, {{28, -1}, {40, 0}}, {{20, -6}, {28, 0}, Layers::Water}, {{23, -5}, {25, 14}}},
       {21.5f, -2}, {32, 0}, {}},
  };
  for (const Case& c : cases) EXPECT_FALSE(nextOn(c).has_value()) << c.name;
}

TEST(RoutesTest, RoutesWhenTheGoalComesNoNearerAndGoesStraightAgainWhenTheRouteStalls) {
  Stall stall;
  int goal = 0, other = 0;
  EXPECT_FALSE(stall.routing(&goal, 20, 30, 0));
  EXPECT_FALSE(stall.routing(&goal, 18, 30, 3)) << "nearer: still straight";
  EXPECT_FALSE(stall.routing(&goal, 18, 30, 3 + Stall::kStallSeconds - 0.1));
  EXPECT_TRUE(stall.routing(&goal, 18, 30, 3 + Stall::kStallSeconds + 0.1)) << "no nearer for long: the route";
  EXPECT_TRUE(stall.routing(&goal, 25, 29, 10)) << "the route grows shorter, though the goal is further";
  EXPECT_TRUE(stall.routing(&goal, 25, 29, 10 + 2 * Stall::kStallSeconds - 0.1));
  EXPECT_FALSE(stall.routing(&goal, 25, 29, 10 + 2 * Stall::kStallSeconds + 0.1)) << "the route stalled: straight";
  EXPECT_FALSE(stall.routing(&goal, 25, 29, 21));
  EXPECT_TRUE(stall.routing(&goal, 25, 29, 21 + Stall::kStallSeconds + 0.1)) << "straight again got nowhere";
  EXPECT_FALSE(stall.routing(&other, 25, 29, 27)) << "a new goal: straight";
}

}  // namespace
}  // namespace game::bot
