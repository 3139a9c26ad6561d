// Ray casts, circle overlaps and casts, point tests and closest points against layer masks.
#include "PhysicsFixture.h"

namespace eng::test {
namespace {

class Queries : public PhysicsTest {
 protected:
  Queries() {
    world->setGravity({0, 0});
    near = wall("near", {3, 0}, {1, 1}, 0);   // spans x 2.5..3.5
    enemy = wall("enemy", {6, 0}, {1, 1}, 7);  // spans x 5.5..6.5
    water = wall("water", {9, 0}, {1, 1}, 4);
    water->setTrigger(true);
  }
  BoxCollider *near, *enemy, *water;
};

TEST_F(Queries, RaycastFindsTheClosestHitOnTheMaskedLayers) {
  struct Case {
    std::uint32_t mask;
    const char* expected;
    float distance;
  } cases[] = {
      {kAllLayers, "near", 2.5f},
      {layerBit(7), "enemy", 5.5f},
      {layerBit(4), "water", 8.5f},
      {layerBit(6), nullptr, 0},
  };
  for (const Case& c : cases) {
    auto hit = world->raycast({0, 0}, {2, 0}, kNoLimit, c.mask);  // direction need not be unit
    ASSERT_EQ(hit.has_value(), c.expected != nullptr) << c.mask;
    if (!hit) continue;
    EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3);
    EXPECT_NEAR(hit->point.x, c.distance, 1e-3);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3);
  }
  EXPECT_FALSE(world->raycast({0, 0}, {1, 0}, 2.0f));  // too short
  world->setQueriesHitTriggers(false);
  EXPECT_FALSE(world->raycast({0, 0}, {1, 0}, kNoLimit, layerBit(4)));
}

TEST_F(Queries, RaycastAllListsEachColliderOnceNearestFirst) {
  auto hits = world->raycastAll({0, 0}, {1, 0}, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, near);
  EXPECT_EQ(hits[1].collider, enemy);
  EXPECT_EQ(hits[2].collider, water);
  EXPECT_NEAR(hits[1].fraction, 5.5f / 20, 1e-4);
  EXPECT_EQ(world->raycastAll({0, 0}, {1, 0}, 20, layerBit(0) | layerBit(4)).size(), 2u);
}

TEST_F(Queries, OverlapCircleIsExactNotBoxPadded) {
  // The circle's box reaches the corner of "near", the circle itself stays clear of it.
  Vec2 corner{2.5f, 0.5f};
  Vec2 center = corner + Vec2{-0.06f, 0.06f};
  EXPECT_TRUE(world->overlapCircleAll(center, 0.05f).empty());
  EXPECT_EQ(world->overlapCircleAll(center, 0.1f).size(), 1u);
  auto wide = world->overlapCircleAll({6, 0}, 3.2f);
  EXPECT_EQ(wide.size(), 3u);
  EXPECT_EQ(world->overlapCircleAll({6, 0}, 3.2f, layerBit(7)), std::vector<Collider*>{enemy});
}

TEST_F(Queries, CircleCastAllFindsSweptAndStartingOverlaps) {
  auto hits = world->circleCastAll({2, 0}, 0.6f, {1, 0}, 5);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, near);  // overlapping at the start
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].collider, enemy);
  EXPECT_NEAR(hits[1].distance, 5.5f - 0.6f - 2, 0.02f);
  EXPECT_NEAR(hits[1].point.x, 5.5f, 0.02f);
  EXPECT_TRUE(world->circleCastAll({2, 2}, 0.4f, {1, 0}, 10).empty());
}

TEST_F(Queries, PointAndClosestPoint) {
  EXPECT_EQ(world->overlapPoint({3.2f, 0.3f}), near);
  EXPECT_EQ(world->overlapPoint({3.2f, 0.3f}, layerBit(7)), nullptr);
  EXPECT_EQ(world->overlapPoint({0, 0}), nullptr);
  Vec2 p = world->closestPoint(*enemy, {0, 3});
  EXPECT_NEAR(p.x, 5.5f, 1e-3);
  EXPECT_NEAR(p.y, 0.5f, 1e-3);
  EXPECT_EQ(enemy->closestPoint({6.1f, 0.2f}), (Vec2{6.1f, 0.2f}));  // inside
  auto* ball = object("ball", {0, 5})->addComponent<CircleCollider>();
  Vec2 q = ball->closestPoint({0, 0});
  EXPECT_NEAR(q.y, 4.5f, 1e-3);
  Rect b = enemy->bounds();
  EXPECT_NEAR(b.center().x, 6, 1e-3);
  EXPECT_NEAR(b.w, 1, 0.03f);
}

TEST_F(Queries, HandMovedTriggerBodiesAreFoundToo) {
  Rigidbody* shot = body("shot", {0, 3}, 9);
  withCollider<CircleCollider>(shot, true)->setRadius(0.25f);
  shot->setVelocity({5, 0});
  ASSERT_TRUE(shot->isHandMoved());
  step(10);  // now at x = 1
  auto hit = world->raycast({1, 0}, {0, 1}, 10, layerBit(9));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "shot");
  EXPECT_NEAR(hit->point.y, 2.75f, 1e-3);
  EXPECT_EQ(world->overlapCircleAll({1.3f, 3}, 0.1f, layerBit(9)).size(), 1u);
  EXPECT_EQ(world->overlapPoint({1.1f, 3}), shot->attachedColliders()[0]);
  EXPECT_NEAR(world->closestPoint(*shot->attachedColliders()[0], {1, 0}).y, 2.75f, 1e-3);
  shot->setSimulated(false);
  EXPECT_FALSE(world->raycast({1, 0}, {0, 1}, 10, layerBit(9)));
}

// A hand-moved shape is where its object's pose puts it, turned with it: a blade 4 long and
// 0.2 thick, lying flat, then stood upright by a quarter turn.
TEST_F(Queries, HandMovedShapesTurnWithTheirObject) {
  Rigidbody* blade = body("blade", {0, 10}, 9);
  withCollider<BoxCollider>(blade, true)->setSize({4, 0.2f});
  ASSERT_TRUE(blade->isHandMoved());
  step();
  blade->gameObject().setRotation(90);
  step();
  auto across = world->raycast({-5, 11.5f}, {1, 0}, 10, layerBit(9));
  ASSERT_TRUE(across) << "the upright blade reaches 1.5 above its centre";
  EXPECT_NEAR(across->point.x, -0.1f, 1e-3);
  EXPECT_FALSE(world->raycast({1.5f, 5}, {0, 1}, 10, layerBit(9))) << "nor does it lie flat";
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// A muzzle inside a wall must see the wall: rays that start inside a collider, or inside the
// solid cells of terrain (whose outline has no inside of its own), hit it at distance 0.
TEST_F(PhysicsTest, RaysStartingInsideAColliderOrSolidTerrainHitItAtOnce) {
  object("ground", {0, 0})->addComponent<TilemapCollider>()->setGrid(6, 6, std::vector<bool>(36, true));
  wall("crate", {20, 2}, {2, 2}, 7);
  step();
  std::optional<RaycastHit> inWall = world->raycast({3, 3}, {1, 0}, 1, layerBit(0));
  ASSERT_TRUE(inWall);
  EXPECT_EQ(inWall->collider->gameObject().name(), "ground");
  EXPECT_EQ(inWall->distance, 0);
  EXPECT_EQ(inWall->point, Vec2(3, 3));
  EXPECT_FALSE(world->raycast({3, 3}, {1, 0}, 1, layerBit(7))) << "the mask still decides";
  EXPECT_FALSE(world->raycast({3, 7}, {1, 0}, 1, layerBit(0))) << "above the ground is clear";

  std::vector<RaycastHit> all = world->raycastAll({20, 2}, {-1, 0}, 30);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject().name(), "crate");
  EXPECT_EQ(all[0].distance, 0);
  EXPECT_EQ(all[1].collider->gameObject().name(), "ground");
  EXPECT_NEAR(all[1].distance, 14, 1e-4);
  EXPECT_EQ(world->overlapPoint({1.5f, 4.5f}, layerBit(0))->gameObject().name(), "ground");
}

}  // namespace
}  // namespace eng::test
