/*
 * Exercises the one-per-scene lookup through two components: Jukebox, which keeps the base class's
 * awake, and Lazy, which replaces it. The fixture defines the scenes, each test opens one with a
 * load and a step, and Instance is then asked for the component.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/SceneSingleton.h"

namespace {

struct Jukebox : game::SceneSingleton<Jukebox> {};
struct Lazy : game::SceneSingleton<Lazy> {
  void awake() override {}  // its own start-up step: no duplicate check
};

class SceneSingletonTest : public ::testing::Test {
 protected:
  SceneSingletonTest() {
    engine.defineScene("A", [] { return [](eng::Engine& e) { e.createObject("box")->addComponent<Jukebox>(); }; });
    engine.defineScene("Empty", [] { return eng::SceneBuilder{}; });
  }
  void open(const char* scene) {
    engine.loadScene(scene);
    // The load takes effect in the step, so callers can look for the new scene's objects straight
    // after open.
    engine.step(0.016);
  }
  eng::Engine engine;
};

TEST_F(SceneSingletonTest, FindsTheNewScenesCopyAfterASceneChange) {
  open("A");
  Jukebox* first = Jukebox::Instance(engine);
  ASSERT_NE(first, nullptr);
  open("A");
  Jukebox* second = Jukebox::Instance(engine);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second, engine.findObjectOfType<Jukebox>());
  EXPECT_EQ(second->gameObject().scene().name(), "A");
}

TEST_F(SceneSingletonTest, OnlyTheFirstOfTwoSurvivesCreation) {
  open("A");
  // Held as Ref because the step destroys one of the two: a Ref then tests false, where a raw
  // pointer would dangle.
  eng::Ref<Jukebox> first = Jukebox::Instance(engine);
  eng::GameObject* other = engine.createObject("second box");
  eng::Ref<Jukebox> duplicate = other->addComponent<Jukebox>();
  engine.step(0.016);
  EXPECT_FALSE(duplicate);
  EXPECT_TRUE(first);
  EXPECT_TRUE(eng::ObjectRef(other)) << "only the component goes, not its object";
  EXPECT_EQ(Jukebox::Instance(engine), first.get());
}

TEST_F(SceneSingletonTest, MissingInstanceLogsEveryCallAndAnswersAbsent) {
  open("Empty");
  eng::log::Capture capture;
  EXPECT_EQ(Jukebox::Instance(engine), nullptr);
  EXPECT_EQ(Jukebox::Instance(engine), nullptr);
  // Two failed calls give two messages, so a miss is not remembered and silenced.
  EXPECT_EQ(capture.count("Jukebox "), 2u);
}

TEST_F(SceneSingletonTest, OwnStartUpStepReliesOnLazyLookup) {
  open("Empty");
  Lazy* a = engine.createObject("a")->addComponent<Lazy>();
  engine.createObject("b")->addComponent<Lazy>();
  engine.step(0.016);
  EXPECT_EQ(engine.findObjectsOfType<Lazy>().size(), 2u) << "no duplicate check";
  // With both copies alive, the lookup settles on the one created first.
  EXPECT_EQ(Lazy::Instance(engine), a);
}

}  // namespace
