// Rigid bodies: motion settings, teleports, compound bodies, and hand-moved trigger bodies.
#include "PhysicsFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng::test {
namespace {

class Bodies : public PhysicsTest {};

TEST_F(Bodies, ForcesImpulsesAndMass) {
  world->setGravity({0, 0});
  Rigidbody* rb = body("crate", {0, 0});
  withCollider<BoxCollider>(rb);  // 1 x 1 at density 1: mass 1
  EXPECT_NEAR(rb->mass(), 1, 1e-4);
  rb->setMass(4);
  EXPECT_NEAR(rb->mass(), 4, 1e-4);
  rb->addForce({8, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4);
  rb->addForce({0, 40});  // for one step: 40 / 4 × 0.02
  step();
  EXPECT_NEAR(rb->velocity().y, 0.2f, 1e-4);
  rb->addTorque(1, ForceMode::Impulse);
  EXPECT_GT(rb->angularVelocity(), 0);
  rb->setFreezeRotation(true);
  step();
  EXPECT_EQ(rb->angularVelocity(), 0);
}

TEST_F(Bodies, GravityScaleDragAndSimulated) {
  Rigidbody* floater = body("floater", {0, 0});
  withCollider<CircleCollider>(floater);
  floater->setGravityScale(0);
  Rigidbody* faller = body("faller", {5, 0});
  withCollider<CircleCollider>(faller);
  faller->setLinearDrag(5);
  Rigidbody* frozen = body("frozen", {10, 0});
  withCollider<CircleCollider>(frozen);
  frozen->setSimulated(false);
  step(50);
  EXPECT_EQ(floater->position().y, 0);
  EXPECT_NEAR(faller->velocity().y, -9.81f / 5, 0.1f);  // terminal speed under drag
  EXPECT_EQ(frozen->gameObject().position(), (Vec2{10, 0}));
}

TEST_F(Bodies, MovingTheObjectTeleportsTheBody) {
  world->setGravity({0, 0});
  Rigidbody* rb = body("crate", {0, 0});
  withCollider<BoxCollider>(rb);
  rb->setVelocity({1, 0});
  step();
  rb->gameObject().setPosition({10, 10});
  step();
  EXPECT_NEAR(rb->position().x, 10.02f, 1e-4);
  EXPECT_NEAR(rb->position().y, 10, 1e-4);
  rb->setPosition({-3, 0});
  EXPECT_EQ(rb->gameObject().position(), (Vec2{-3, 0}));
}

TEST_F(Bodies, PlacingAnObjectMovesItsBodiesAtOnceAndWakesThem) {
  Rigidbody* rb = body("knight", {0, 0});
  withCollider<BoxCollider>(rb);
  GameObject* wing = object("wing", {2, 0});
  wing->setParent(&rb->gameObject());
  Rigidbody* wingBody = wing->addComponent<Rigidbody>();
  withCollider<CircleCollider>(wingBody);
  BoxCollider* sign = wall("sign", {0, -5}, {1, 1});
  step();
  rb->sleep();
  wingBody->sleep();

  rb->gameObject().setPosition({40, 8});
  sign->gameObject().setPosition({40, -5});
  // A script reading its body in the next physics step sees the new place, not the old one.
  EXPECT_EQ(rb->position(), (Vec2{40, 8}));
  EXPECT_EQ(wingBody->position(), (Vec2{42, 8}));
  EXPECT_FALSE(rb->isSleeping()) << "a resting body would hover where it was put";
  EXPECT_FALSE(wingBody->isSleeping());
  EXPECT_EQ(world->overlapPoint({40, -5}), sign) << "a collider without a body moves too";
  step();
  EXPECT_LT(rb->position().y, 8) << "it falls from its new place";
}

TEST_F(Bodies, CollidersJoinTheNearestBodyAndFallBackWhenItGoes) {
  GameObject* parent = object("enemy", {0, 0});
  GameObject* child = engine.createObject("feet", parent);
  child->setLocalPosition({0, -1});
  auto* feet = child->addComponent<BoxCollider>();
  EXPECT_EQ(feet->attachedRigidbody(), nullptr);  // static until a body arrives
  auto* rb = parent->addComponent<Rigidbody>();
  EXPECT_EQ(feet->attachedRigidbody(), rb);
  EXPECT_EQ(rb->attachedColliders(), std::vector<Collider*>{feet});
  rb->setEnabled(false);
  EXPECT_EQ(feet->attachedRigidbody(), nullptr);
  EXPECT_TRUE(feet->inWorld());
}

TEST_F(Bodies, ScaledObjectsScaleTheirShapes) {
  GameObject* o = object("big", {0, 0});
  o->setLocalScale({-2, 3});
  auto* box = o->addComponent<BoxCollider>();
  box->setOffset({1, 0});
  Rect b = box->bounds();
  EXPECT_NEAR(b.center().x, -2, 0.02f);  // the offset is mirrored and scaled too
  EXPECT_NEAR(b.w, 2, 0.03f);
  EXPECT_NEAR(b.h, 3, 0.03f);
  o->setLocalScale({1, 1});
  step();  // picked up at the next step
  EXPECT_NEAR(box->bounds().center().x, 1, 0.02f);
}

TEST_F(Bodies, ChildTriggerMovingOnItsBodyKeepsItsContact) {
  world->setGravity({0, 0});
  auto* zone = wall("zone", {0, 0}, {4, 4});
  zone->setTrigger(true);
  ContactLog* log = logOn(zone->gameObject());
  GameObject* player = object("player", {0, 0});
  player->addComponent<Rigidbody>();
  player->addComponent<BoxCollider>()->setSize({0.2f, 0.2f});  // a solid box keeps it a Box2D body
  GameObject* sword = engine.createObject("sword", player);
  sword->addComponent<CircleCollider>()->setTrigger(true);
  for (int i = 0; i < 20; ++i) {
    sword->setLocalPosition(Vec2{1, 0}.rotated(i * 18.0f));  // circles the player
    step();
  }
  EXPECT_EQ(log->count("triggerEnter sword"), 1u);
  EXPECT_EQ(log->count("triggerExit sword"), 0u);
  EXPECT_EQ(log->count("triggerStay sword"), 19u);
}

// ---- hand-moved trigger bodies --------------------------------------------------------

class Projectiles : public PhysicsTest {
 protected:
  /// A 0.2-radius trigger shot at (-3, 0) flying right at 10 units/s past a 1 x 1 box at 0.
  /// With a solid companion collider that collides with nothing, Box2D simulates it as a
  /// real sensor body; without one the world moves it by hand.
  std::vector<std::string> flyPastBox(bool realSensor) {
    world->setLayersCollide(12, 12, false);
    for (int l = 0; l < kLayerCount; ++l) world->setLayersCollide(12, l, false);
    auto* box = wall("box", {0, 0}, {1, 1}, 7);
    ContactLog* boxLog = logOn(box->gameObject());
    Rigidbody* shot = body("shot", {-3, 0}, 9);
    shot->setGravityScale(0);
    withCollider<CircleCollider>(shot, true)->setRadius(0.2f);
    if (realSensor) {
      GameObject* ballast = engine.createObject("ballast", &shot->gameObject());
      ballast->setLayer(12);
      ballast->addComponent<CircleCollider>()->setRadius(0.01f);
    }
    EXPECT_EQ(shot->isHandMoved(), !realSensor);
    shot->setVelocity({10, 0});
    ContactLog* shotLog = logOn(shot->gameObject());
    std::vector<std::string> trace;
    for (int i = 0; i < 60; ++i) {
      step();
      for (auto* log : {boxLog, shotLog}) {
        for (auto& c : log->calls) trace.push_back(std::to_string(i) + " " + c);
        log->calls.clear();
      }
    }
    EXPECT_NEAR(shot->position().x, 9, 1e-3);
    return trace;
  }
};

TEST_F(Projectiles, RaiseTheSameCallsAsRealSensors) {
  std::vector<std::string> real = flyPastBox(true);
  engine.forEachObject([&](GameObject& o) { engine.destroy(&o); });
  step();
  std::vector<std::string> hand = flyPastBox(false);
  EXPECT_EQ(hand, real);
  // The shot reaches the box during step 11; contacts, as in Box2D, are found a step later.
  ASSERT_FALSE(hand.empty());
  EXPECT_EQ(hand.front(), "12 triggerEnter shot");
}

TEST_F(Projectiles, FollowTheSamePathAsABox2DBody) {
  auto launch = [&](const std::string& name, bool trigger) {
    Rigidbody* rb = body(name, {0, 0}, trigger ? 9 : 10);
    withCollider<CircleCollider>(rb, trigger);
    rb->setGravityScale(0.5f);
    rb->setLinearDrag(0.3f);
    rb->setVelocity({3, 6});
    return rb;
  };
  world->setLayersCollide(9, 10, false);
  Rigidbody* real = launch("real", false);
  Rigidbody* hand = launch("hand", true);
  ASSERT_TRUE(hand->isHandMoved());
  step(40);
  EXPECT_NEAR(hand->position().x, real->position().x, 1e-3);
  EXPECT_NEAR(hand->position().y, real->position().y, 1e-3);
  EXPECT_NEAR(hand->velocity().y, real->velocity().y, 1e-3);
}

TEST_F(Projectiles, MeetEachOtherWhereTheirLayersCollide) {
  world->setGravity({0, 0});
  auto shoot = [&](const std::string& name, float x, float vx, int layer) {
    Rigidbody* rb = body(name, {x, 0}, layer);
    withCollider<CircleCollider>(rb, true)->setRadius(0.2f);
    rb->setVelocity({vx, 0});
    return logOn(rb->gameObject());
  };
  world->setLayersCollide(9, 9, false);
  ContactLog* a = shoot("a", -2, 5, 9);
  ContactLog* b = shoot("b", 2, -5, 10);
  ContactLog* c = shoot("c", 2.1f, -5, 9);
  step(40);
  EXPECT_EQ(a->count("triggerEnter b"), 1u);
  EXPECT_EQ(b->count("triggerEnter a"), 1u);
  EXPECT_EQ(a->count("triggerExit b"), 1u);
  EXPECT_EQ(a->count("triggerEnter c"), 0u);  // 9 and 9 do not meet
  EXPECT_EQ(c->count("triggerEnter b"), 1u);
}

/// A shot that destroys itself on its first hit.
class Bullet : public Component {
 public:
  void onTriggerEnter(Collider&) override { engine().destroy(&gameObject()); }
};

TEST_F(Projectiles, ShotDestroyedOnHitEndsItsContacts) {
  world->setGravity({0, 0});
  auto* box = wall("box", {0, 0}, {1, 1}, 7);
  ContactLog* boxLog = logOn(box->gameObject());
  Rigidbody* shot = body("shot", {-1, 0}, 9);
  withCollider<CircleCollider>(shot, true)->setRadius(0.2f);
  shot->gameObject().addComponent<Bullet>();
  shot->setVelocity({10, 0});
  step(20);
  EXPECT_EQ(engine.find("shot"), nullptr);
  EXPECT_EQ(boxLog->calls, (std::vector<std::string>{"triggerEnter shot", "triggerExit shot"}));
}

/// Notes each trigger it enters into one list shared by every shot.
class EntryOrder : public Component {
 public:
  std::vector<std::string>* entries = nullptr;
  void onTriggerEnter(Collider& other) override { entries->push_back(gameObject().name() + ">" + other.gameObject().name()); }
};

// Where two hand-moved shots meet, the order of the calls follows the order the shots were made
// in, never the memory they happen to occupy (which changes from run to run, and a recorded run
// would then replay differently). The second shots take the memory of solid bodies freed in
// between, some below their partner and some above.
TEST_F(Projectiles, ShotsMeetingEachOtherAreCalledInTheOrderTheyWereMade) {
  world->setGravity({0, 0});
  world->setLayersCollide(9, 9, true);
  std::vector<std::string> entries;
  auto shot = [&](const std::string& name, float x) {
    Rigidbody* rb = body(name, {x, 0}, 9);
    withCollider<CircleCollider>(rb, true)->setRadius(0.3f);
    rb->gameObject().addComponent<EntryOrder>()->entries = &entries;
    return rb;
  };
  constexpr int kPairs = 24;
  std::vector<GameObject*> spacers;
  for (int i = 0; i < kPairs; ++i) {
    shot("a" + std::to_string(i), 3.0f * i);
    Rigidbody* spacer = body("spacer" + std::to_string(i), {3.0f * i, 100});  // solid: not moved by hand
    withCollider<CircleCollider>(spacer);
    spacers.push_back(&spacer->gameObject());
  }
  for (std::size_t i = 0; i < spacers.size(); i += 2) engine.destroy(spacers[i]);
  step();
  for (int i = 0; i < kPairs; ++i) shot("b" + std::to_string(i), 3.0f * i);
  entries.clear();
  step(2);
  std::vector<std::string> expected;
  for (int i = 0; i < kPairs; ++i) {
    expected.push_back("a" + std::to_string(i) + ">b" + std::to_string(i));
    expected.push_back("b" + std::to_string(i) + ">a" + std::to_string(i));
  }
  EXPECT_EQ(entries, expected);
}

TEST_F(Projectiles, BecomeBox2DBodiesWhenGivenASolidCollider) {
  Rigidbody* rb = body("shot", {0, 0}, 9);
  auto* circle = withCollider<CircleCollider>(rb, true);
  rb->setVelocity({2, 0});
  ASSERT_TRUE(rb->isHandMoved());
  circle->setTrigger(false);
  EXPECT_FALSE(rb->isHandMoved());
  EXPECT_EQ(rb->velocity(), (Vec2{2, 0}));
  rb->setBodyType(BodyType::Kinematic);
  circle->setTrigger(true);
  EXPECT_FALSE(rb->isHandMoved());  // only dynamic bodies are moved by hand
}

TEST_F(Bodies, NonFiniteNumbersNeverReachBox2D) {
  log::Capture logged;
  Rigidbody* moving = body("moving", {0, 0});
  withCollider<BoxCollider>(moving);
  step();
  moving->setVelocity({std::nanf(""), 1});
  moving->addTorque(INFINITY);
  Rigidbody* bornBad = body("bornBad", {INFINITY, std::nanf("")});  // a body made at a bad place
  withCollider<CircleCollider>(bornBad);
  bornBad->gameObject().setRotation(std::nanf(""));
  step(3);
  for (Rigidbody* rb : {moving, bornBad}) {
    EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->position().y)) << rb->gameObject().name();
    EXPECT_TRUE(std::isfinite(rb->velocity().x) && std::isfinite(rb->velocity().y)) << rb->gameObject().name();
  }
  EXPECT_EQ(logged.count("non-finite"), 1u) << "said once a run";
}

}  // namespace
}  // namespace eng::test
