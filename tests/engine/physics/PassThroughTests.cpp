// Ignored collider pairs and one-way platforms.
#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/data/Value.h"

namespace eng::test {
namespace {

class PassThrough : public PhysicsTest {
 protected:
  Rigidbody* crate(Vec2 at) {
    Rigidbody* rb = body("crate", at, 6);
    withCollider<BoxCollider>(rb)->setSize({0.8f, 0.8f});
    rb->setFreezeRotation(true);
    return rb;
  }
};

TEST_F(PassThrough, IgnoredPairsDoNotTouchUntilRestored) {
  auto* ground = wall("ground", {0, 0}, {10, 1});
  Rigidbody* rb = crate({0, 2});
  Collider& box = *rb->attachedColliders()[0];
  world->ignoreCollision(box, *ground);
  EXPECT_TRUE(world->isIgnoringCollision(*ground, box));
  step(40);
  EXPECT_LT(rb->position().y, 0);  // fell into the ground
  world->ignoreCollision(box, *ground, false);
  EXPECT_FALSE(world->isIgnoringCollision(box, *ground));
  rb->setPosition({0, 2});
  rb->setVelocity({});
  step(60);
  EXPECT_NEAR(rb->position().y, 0.9f, 0.05f);
}

TEST_F(PassThrough, IgnoringATouchingPairEndsTheContact) {
  auto* ground = wall("ground", {0, 0}, {10, 1});
  ContactLog* log = logOn(ground->gameObject());
  Rigidbody* rb = crate({0, 1});
  step(30);
  ASSERT_EQ(log->count("collisionEnter crate"), 1u);
  world->ignoreCollision(*rb->attachedColliders()[0], *ground);
  step(30);
  EXPECT_EQ(log->count("collisionExit crate"), 1u);
  EXPECT_LT(rb->position().y, 0);
}

class OneWay : public PassThrough {
 protected:
  OneWay() {
    // A platform row 4 cells long at y = 2 (its top at y = 3), on the one-way layer.
    GameObject* o = object("platform", {-2, 2}, world->oneWayLayer());
    platform = o->addComponent<BoxCollider>();
    platform->setSize({4, 0.2f});
    platform->setOffset({2, 0.9f});
    log = logOn(*o);
  }
  BoxCollider* platform;
  ContactLog* log;
};

TEST_F(OneWay, PassFromBelowAndStandFromAbove) {
  Rigidbody* rb = crate({0, 1});
  rb->setVelocity({0, 9});  // rises about 4 units: through the platform and above it
  float highest = 0;
  for (int i = 0; i < 120; ++i) {
    step();
    highest = std::max(highest, rb->position().y);
  }
  EXPECT_GT(highest, 3.4f);
  EXPECT_NEAR(rb->position().y, 3.4f, 0.05f);  // landed on top
  EXPECT_EQ(log->count("collisionEnter crate"), 1u);  // the pass itself raised nothing
}

TEST_F(OneWay, ABodyHalfWayThroughIsNotPoppedUp) {
  Rigidbody* rb = crate({0, 2.9f});  // straddles the surface, moving up too slowly to clear it
  rb->setVelocity({0, 1});
  step(60);
  EXPECT_LT(rb->position().y, 2.9f);  // fell back down through the platform
}

TEST_F(OneWay, DropThroughByIgnoringThePair) {
  Rigidbody* rb = crate({0, 3.5f});
  step(30);
  ASSERT_NEAR(rb->position().y, 3.4f, 0.05f);
  world->ignoreCollision(*rb->attachedColliders()[0], *platform);
  step(30);
  EXPECT_LT(rb->position().y, 2);
  EXPECT_EQ(log->count("collisionExit crate"), 1u);
}

TEST_F(OneWay, TerrainPlatformRowsAreOneWay) {
  GameObject* o = object("terrain", {-5, 0});
  auto* map = o->addComponent<TilemapCollider>();
  // Row 0 solid ground; row 3 a one-way ledge.
  map->setGrid(10, 4, [](int, int y) { return y == 0 ? TerrainCell::Solid : y == 3 ? TerrainCell::OneWay : TerrainCell::Empty; });
  platform->gameObject().setActive(false);
  Rigidbody* rb = crate({0, 1.5f});
  step(30);
  EXPECT_NEAR(rb->position().y, 1.4f, 0.05f);  // on the ground
  rb->setVelocity({0, 11});
  step(120);
  EXPECT_NEAR(rb->position().y, 4.4f, 0.05f);  // on the ledge
}

// The settings name the one-way layer: the platform's old layer is plain ground from then on.
TEST_F(OneWay, TheSettingsMoveOneWayPlatformsToTheLayerTheyName) {
  world->applySettings(Value::object({{"oneWayLayer", Value::integer(12)}}), "physics.json");
  Rigidbody* rb = crate({0, 1});
  auto rise = [this, rb] {
    rb->setPosition({0, 1});
    rb->setVelocity({0, 9});
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
      step();
      highest = std::max(highest, rb->position().y);
    }
    return highest;
  };
  EXPECT_LT(rise(), 2.5f) << "bumps the underside of what is no longer a platform";
  platform->gameObject().setLayer(12);
  EXPECT_GT(rise(), 3.4f) << "passes a platform on the named layer";
}

TEST(OneWaySettings, UnnamedOrBadLayersKeepTheirDefaultsAndSaySo) {
  PhysicsWorld world;
  log::Capture capture;
  world.applySettings(Value::object({{"waterLayer", Value::string("deep")}}), "physics.json");
  EXPECT_EQ(world.oneWayLayer(), kDefaultOneWayLayer);
  EXPECT_EQ(world.waterLayer(), kDefaultWaterLayer);
  EXPECT_EQ(capture.count("physics.json: no \"oneWayLayer\"; using layer 13"), 1u);
  EXPECT_EQ(capture.count("physics.json: \"waterLayer\" should be a layer 0..15; keeping 4"), 1u);
}

}  // namespace
}  // namespace eng::test
