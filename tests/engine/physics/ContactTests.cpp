// Contact calls: order, both sides, compound bodies, and world changes made from the calls.
#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/data/Value.h"

namespace eng::test {
namespace {

// Gravity is off by default here so that movers fly straight and step counts follow from speed
// alone; tests that need a fall set gravity again.
class Contacts : public PhysicsTest {
 protected:
  Contacts() { world->setGravity({0, 0}); }

  /// A dynamic box flying right at 10 units/s from x = -1 through a 1-unit trigger zone at 0.
  Rigidbody* throughZone(bool zoneIsTrigger) {
    // The mover covers 0.2 units a step. Its front edge starts at -1.1, so it reaches the zone's
    // edge at -0.5 after 3 steps and its rear edge leaves at 0.5 after 9. Each call builds new
    // objects and overwrites the three pointers below.
    zone = wall("zone", {0, 0}, {1, 1});
    zone->setTrigger(zoneIsTrigger);
    zoneLog = logOn(zone->gameObject());
    Rigidbody* rb = body("mover", {-1.2f, 0});
    auto* box = withCollider<BoxCollider>(rb);
    box->setSize({0.2f, 0.2f});
    rb->setVelocity({10, 0});
    moverLog = logOn(rb->gameObject());
    return rb;
  }

  // Null until throughZone runs. The objects own these components, so a pointer dies with its
  // object.
  BoxCollider* zone = nullptr;
  ContactLog* zoneLog = nullptr;
  ContactLog* moverLog = nullptr;
};

TEST_F(Contacts, TriggerEnterStaysOncePerStepThenExitOnBothSides) {
  throughZone(true);
  step(30);
  // The mover's box overlaps the zone for about 0.12 s: one enter, a stay per later step, one exit.
  for (ContactLog* log : {zoneLog, moverLog}) {
    ASSERT_FALSE(log->calls.empty());
    EXPECT_EQ(log->calls.front().rfind("triggerEnter", 0), 0u);
    EXPECT_EQ(log->calls.back().rfind("triggerExit", 0), 0u);
    // calls[1] should be a stay, and all calls between the first and last must equal it: with 5
    // stays, 7 == 2 + 5. Without stays, calls[1] would be the exit and 2 would not equal 3.
    EXPECT_EQ(log->calls.size(), 2 + log->count(log->calls[1]));
    EXPECT_GE(log->calls.size(), 5u);
  }
  EXPECT_EQ(zoneLog->calls.front(), "triggerEnter mover");
  EXPECT_EQ(moverLog->calls.front(), "triggerEnter zone");
}

TEST_F(Contacts, CollisionReportsPointNormalAndVelocityForEachSide) {
  world->setGravity({0, -9.81f});
  auto* ground = wall("ground", {0, 0}, {10, 1});
  ContactLog* groundLog = logOn(ground->gameObject());
  Rigidbody* rb = body("crate", {0, 2});
  withCollider<BoxCollider>(rb);
  ContactLog* crateLog = logOn(rb->gameObject());
  step(60);
  // These two stop the test on failure, because front() below needs a recorded collision.
  ASSERT_EQ(crateLog->count("collisionEnter ground"), 1u);
  ASSERT_EQ(groundLog->count("collisionEnter crate"), 1u);
  const Collision& c = crateLog->collisions.front();
  EXPECT_EQ(c.gameObject, &ground->gameObject());
  EXPECT_EQ(c.ownCollider->gameObject().name(), "crate");
  EXPECT_NEAR(c.normal.y, 1, 1e-3);  // from the ground toward the crate
  EXPECT_NEAR(c.point().y, 0.5f, 0.05f);
  // The value is the other side's velocity minus the receiver's. After a 1-unit fall the crate
  // moves at about -4.4, so 0 - (-4.4) gives about 4.4.
  EXPECT_GT(c.relativeVelocity.y, 1);  // the ground, seen from the falling crate, comes up
  const Collision& g = groundLog->collisions.front();
  EXPECT_NEAR(g.normal.y, -1, 1e-3);
  // Here rigidbody is the other side's body, as gameObject was above; only ownCollider names the
  // receiver's side.
  EXPECT_EQ(g.rigidbody, rb);
  EXPECT_GT(crateLog->count("collisionStay ground"), 10u);
  EXPECT_NEAR(rb->gameObject().position().y, 1.0f, 0.05f);  // resting on top, transform written back
}

TEST_F(Contacts, ChildColliderReportsToItsObjectAndToTheBodysObject) {
  GameObject& mover = throughZone(true)->gameObject();
  GameObject* child = engine.createObject("hitbox", &mover);
  child->setLocalPosition({0, 0});
  auto* box = child->addComponent<BoxCollider>();
  box->setTrigger(true);
  box->setSize({0.1f, 0.1f});
  ContactLog* childLog = logOn(*child);
  EXPECT_EQ(box->attachedRigidbody(), mover.getComponent<Rigidbody>());
  step(30);
  EXPECT_EQ(childLog->count("triggerEnter zone"), 1u);
  // The body's object hears about its own box and about the child's.
  EXPECT_EQ(moverLog->count("triggerEnter zone"), 2u);
  // The zone is told the collider's own object, not the object that holds the body, so the child
  // appears as "hitbox".
  EXPECT_EQ(zoneLog->count("triggerEnter hitbox"), 1u);
}

TEST_F(Contacts, DeactivatingOrDestroyingEndsContactsWithExits) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroy" : "deactivate");
    // The second pass starts from a cleared scene; the step runs a frame before objects with the
    // same names are built again.
    engine.forEachObject([&](GameObject& o) { engine.destroy(&o); });
    step();
    Rigidbody* rb = throughZone(true);
    // At 1 unit/s the mover touches the zone after 0.6 units, about 30 steps, and would need 1.8
    // units to leave. After 40 steps it is still inside, so an exit can come only from the
    // removal.
    rb->setVelocity({1, 0});
    step(40);
    ASSERT_EQ(zoneLog->count("triggerEnter mover"), 1u);
    if (destroy) engine.destroy(&rb->gameObject());
    else rb->gameObject().setActive(false);
    step(3);
    // The zone's log is read because its object survives both passes; the mover's log may be gone
    // with its object. The exit must also be the last call, so no stay follows it.
    EXPECT_EQ(zoneLog->count("triggerExit mover"), 1u);
    EXPECT_EQ(zoneLog->calls.back(), "triggerExit mover");
  }
}

/// Destroys or deactivates objects from inside contact calls.
class Wrecker : public Component {
 public:
  // Set on the ground so that its first collision also switches off the receiver while the step's
  // other contacts may still be waiting.
  bool deactivateSelf = false;
  void onCollisionEnter(const Collision& c) override {
    engine().destroy(c.gameObject);
    if (deactivateSelf) gameObject().setActive(false);
  }
  void onTriggerEnter(Collider& other) override { other.gameObject().setActive(false); }
};

TEST_F(Contacts, WorldChangesFromContactCallsAreSafe) {
  world->setGravity({0, -9.81f});
  auto* ground = wall("ground", {0, 0}, {10, 1});
  ground->gameObject().addComponent<Wrecker>()->deactivateSelf = true;
  // The balls start at equal height, x = -3 to 3 in steps of 1.5, so they land together. Four must
  // survive, which means the ground gets no further enter calls once the first one has switched it
  // off.
  for (int i = 0; i < 5; ++i) withCollider<CircleCollider>(body("ball" + std::to_string(i), {i * 1.5f - 3, 1.2f}));
  auto* sensor = wall("sensor", {0, 5}, {10, 1});
  sensor->setTrigger(true);
  sensor->gameObject().addComponent<Wrecker>();
  withCollider<BoxCollider>(body("inSensor", {2, 5}));
  step(40);  // a Box2D assert would abort the test program
  // The ground's first collision destroyed that ball and switched the ground off.
  EXPECT_FALSE(ground->gameObject().activeSelf());
  int balls = 0;
  for (int i = 0; i < 5; ++i) balls += engine.find("ball" + std::to_string(i)) != nullptr;
  EXPECT_EQ(balls, 4);
  // Deactivated objects can still be found by name, unlike destroyed ones.
  EXPECT_FALSE(engine.find("inSensor")->activeSelf());
}

TEST_F(Contacts, LayerMatrixDecidesWhatTouches) {
  world->setGravity({0, -9.81f});
  wall("ground", {0, 0}, {10, 1}, 0);
  Rigidbody* ghost = body("ghost", {0, 2}, 9);
  withCollider<BoxCollider>(ghost);
  world->setLayersCollide(9, 0, false);
  // Set as (9, 0) and read as (0, 9): the matrix is symmetric, and the pair 9 and 9 is untouched.
  EXPECT_FALSE(world->layersCollide(0, 9));
  EXPECT_TRUE(world->layersCollide(9, 9));
  EXPECT_EQ(world->collisionMask(9) & layerBit(0), 0u);
  step(60);
  EXPECT_LT(ghost->position().y, -1);  // fell through
  world->setLayersCollide(9, 0, true);
  ghost->setPosition({0, 2});
  // Without this the ghost would keep its fall speed, near 12 units/s after 1.2 s.
  ghost->setVelocity({0, 0});
  step(60);
  EXPECT_NEAR(ghost->position().y, 1, 0.05f);
}

TEST_F(Contacts, LayerChangeOfAnObjectRefiltersItsColliders) {
  world->setGravity({0, -9.81f});
  wall("ground", {0, 0}, {10, 1}, 0);
  Rigidbody* rb = body("crate", {0, 2}, 6);
  withCollider<BoxCollider>(rb);
  world->setLayersCollide(7, 0, false);
  // The collider already exists with layer 6, so the change must reach its filter; with the old
  // one the crate would rest at y = 1.
  rb->gameObject().setLayer(7);
  step(60);
  EXPECT_LT(rb->position().y, -1);
}

TEST_F(Contacts, SettingsAreReadAndBadEntriesLogged) {
  auto pair = [](Value a, Value b) { return Value::array({a, b}); };
  // Gravity mixes a real and an integer, and both are accepted. Of the pairs, the first is valid,
  // the second has a layer out of range and the third is text instead of an array.
  Value settings = Value::object({
      {"gravity", Value::array({Value::real(1), Value::integer(-20)})},
      {"ignoreLayerPairs", Value::array({pair(Value::integer(9), Value::integer(10)),
                                         pair(Value::integer(3), Value::integer(99)),
                                         Value::string("6,7")})},
  });
  log::Capture capture;
  world->applySettings(settings, "physics.json");
  EXPECT_EQ(world->gravity(), (Vec2{1, -20}));
  EXPECT_FALSE(world->layersCollide(10, 9));
  // The rejected pair 3 and 99 leaves layer 3 as it was.
  EXPECT_TRUE(world->layersCollide(3, 3));
  EXPECT_EQ(capture.count("physics.json: ignoreLayerPairs[1]"), 1u);
  EXPECT_EQ(capture.count("physics.json: ignoreLayerPairs[2]"), 1u);
  // A value of the wrong type is logged and the earlier gravity stays.
  world->applySettings(Value::object({{"gravity", Value::string("down")}}), "physics.json");
  EXPECT_EQ(world->gravity(), (Vec2{1, -20}));
  EXPECT_EQ(capture.count("\"gravity\""), 1u);
}

}  // namespace
}  // namespace eng::test
