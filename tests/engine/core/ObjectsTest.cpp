/*
 * Drives an engine frame by frame and checks when objects, components, handles, templates and
 * scenes come and go. In the fixture tests, Recorder components append "label:hook" entries to one
 * shared journal, and comparing the whole list catches a wrong order as well as a hook too many.
 * The journal is cleared after set-up frames so that a comparison covers one phase. Destruction is
 * asked for first and carried out by a later step, so several tests check a handle or the journal
 * both before and after that step.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "Recorder.h"

using namespace eng;
using eng::testing::Recorder;

namespace {

// The fixture tests call step(0), so time moves by this fixed frame time and not by the argument:
// five such frames make the 0.1 s that the delayed destruction test waits for.
EngineConfig fixedConfig() {
  EngineConfig c;
  c.fixedFrameTime = 0.02;  // one physics step per frame
  return c;
}

class ObjectsTest : public ::testing::Test {
 protected:
  // A Recorder copies sink into its own pointer when it is constructed, so this must run before a
  // test adds one.
  void SetUp() override { Recorder::sink = &journal; }
  // Recorders made earlier keep their copied pointer and still write while the engine is torn
  // down; the reset matters to those made later.
  void TearDown() override { Recorder::sink = nullptr; }
  std::vector<std::string> journal;  // outlives the engine, whose end is journaled too
  Engine engine{fixedConfig()};
};

TEST_F(ObjectsTest, FrameCallsComeInLoopOrder) {
  GameObject* o = engine.createObject("a");
  o->addComponent<Recorder>();
  engine.step(0);
  engine.step(0);
  // Six entries stand for the time up to the end of the first frame and three for the second:
  // awake, enable and start are not repeated.
  std::vector<std::string> expected = {"r:awake", "r:enable", "r:start", "r:fixed", "r:update", "r:late",
                                        "r:fixed", "r:update", "r:late"};
  EXPECT_EQ(journal, expected);

  journal.clear();
  engine.destroy(o);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  engine.step(0);
  // Marked before the step, the object gets no fixed, update or late call in its last frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:disable", "r:destroy"}));
}

TEST_F(ObjectsTest, HandlesTestAbsentAfterDestructionAndSceneChange) {
  // The outer function prepares the scene and the SceneBuilder it returns fills it; an empty
  // builder leaves the scene without objects.
  engine.defineScene("Other", [] { return SceneBuilder{}; });
  GameObject* o = engine.createObject("a");
  ObjectRef ref = o;
  Ref<Recorder> comp = o->addComponent<Recorder>();
  engine.destroy(o);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  engine.step(0);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);

  ObjectRef second = engine.createObject("b");
  Ref<Recorder> secondComp = second->addComponent<Recorder>();
  engine.loadScene("Other");
  engine.step(0);
  EXPECT_FALSE(second);
  EXPECT_FALSE(secondComp);
  EXPECT_EQ(engine.scene().name(), "Other");
  // A slot reused by a new object does not revive an old handle.
  GameObject* reused = engine.createObject("c");
  EXPECT_FALSE(second);
  // The old handle must also compare unequal to a handle on the new object, or code that holds it
  // could take "c" for "b".
  EXPECT_NE(ObjectRef(reused), second);
}

TEST_F(ObjectsTest, InactiveObjectsRunNothingAndAreNotFoundByTag) {
  GameObject* parent = engine.createObject("parent");
  GameObject* child = engine.createObject("child", parent);
  child->setTag("Enemy");
  child->addComponent<Recorder>();
  // This frame gets awake, enable and start out of the way, so the lists below show what switching
  // the parent does by itself.
  engine.step(0);
  journal.clear();

  parent->setActive(false);
  // The hook runs inside setActive, with no step in between, and reaches the child's component
  // although the parent was the one switched.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:disable"}));
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(engine.findWithTag("Enemy"), nullptr);
  EXPECT_EQ(engine.find("child"), child) << "name search sees inactive objects";
  journal.clear();
  engine.step(0);
  EXPECT_TRUE(journal.empty());

  parent->setActive(true);
  EXPECT_EQ(engine.findWithTag("Enemy"), child);
  engine.step(0);
  // There is no start here because it ran in the first frame; becoming active again brings enable
  // but not a second start.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:enable", "r:fixed", "r:update", "r:late"}));
}

TEST_F(ObjectsTest, ComponentsOnInactiveObjectsAwakeOnFirstActivation) {
  GameObject* o = engine.createObject("o");
  o->setActive(false);
  o->addComponent<Recorder>();
  EXPECT_TRUE(journal.empty());
  o->setActive(true);
  // Both hooks are held back while the object is inactive and then run inside setActive, before
  // any step.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable"}));
}

TEST_F(ObjectsTest, DisabledComponentKeepsItsObjectRunning) {
  GameObject* o = engine.createObject("o");
  auto* a = o->addComponent<Recorder>();
  a->label = "a";
  auto* b = o->addComponent<Recorder>();
  b->label = "b";
  engine.step(0);
  // The labels are set after addComponent returns, so clearing here drops whatever was journaled
  // earlier and leaves just the frame under test.
  journal.clear();
  a->setEnabled(false);
  engine.step(0);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "b:fixed", "b:update", "b:late"}));
}

TEST_F(ObjectsTest, ComponentDestroyedAloneLeavesItsObject) {
  GameObject* o = engine.createObject("o");
  Ref<Recorder> r = o->addComponent<Recorder>();
  engine.destroy(r.get());
  // The lookup stops finding the component as soon as destroy is called, without waiting for the
  // step that clears the handle.
  EXPECT_EQ(o->getComponent<Recorder>(), nullptr) << "a component being destroyed is no longer found";
  engine.step(0);
  EXPECT_FALSE(r);
  EXPECT_TRUE(ObjectRef(o));
}

TEST_F(ObjectsTest, DelayedDestructionUsesGameTime) {
  ObjectRef o = engine.createObject("o");
  engine.destroy(o.get(), 0.1);
  // Four frames make 0.08 s, short of the 0.1 s delay, so the object must still be there.
  for (int i = 0; i < 4; ++i) engine.step(0);
  EXPECT_TRUE(o);
  engine.step(0);  // 5 × 0.02 s
  EXPECT_FALSE(o);
}

TEST_F(ObjectsTest, DestroyingAParentDestroysItsChildren) {
  GameObject* parent = engine.createObject("p");
  ObjectRef child = engine.createObject("c", parent);
  // Two levels deep, to show that destruction goes down the whole subtree and not just to direct
  // children.
  ObjectRef grandChild = engine.createObject("g", child.get());
  engine.destroy(parent);
  engine.step(0);
  EXPECT_FALSE(child);
  EXPECT_FALSE(grandChild);
}

TEST_F(ObjectsTest, FindsByTagNameAndType) {
  GameObject* a = engine.createObject("a");
  GameObject* b = engine.createObject("b", a);
  b->setTag("Enemy");
  GameObject* c = engine.createObject("c");
  c->setTag("Enemy");
  Recorder* r = b->addComponent<Recorder>();

  EXPECT_EQ(engine.findAllWithTag("Enemy").size(), 2u);
  EXPECT_EQ(engine.find("c"), c);
  EXPECT_EQ(engine.find("missing"), nullptr);
  EXPECT_EQ(engine.findObjectOfType<Recorder>(), r);
  EXPECT_EQ(a->getComponent<Recorder>(), nullptr);
  EXPECT_EQ(a->getComponentInChildren<Recorder>(), r);
  // The search upwards starts at the object itself: the component sits on b, and its parent has
  // none.
  EXPECT_EQ(b->getComponentInParent<Recorder>(), r);
  EXPECT_EQ(a->findChild("b"), b);

  // Changing the tag must also take the object out of the old tag's results, so "Enemy" falls from
  // two objects to one.
  c->setTag("Player");
  EXPECT_EQ(engine.findAllWithTag("Enemy").size(), 1u);
  EXPECT_EQ(engine.findWithTag("Player"), c);
  engine.destroy(c);
  EXPECT_EQ(engine.findWithTag("Player"), nullptr) << "an object being destroyed is not a target";
}

TEST_F(ObjectsTest, ChildOrderAndSiblingIndex) {
  GameObject* p = engine.createObject("p");
  GameObject* a = engine.createObject("a", p);
  GameObject* b = engine.createObject("b", p);
  GameObject* c = engine.createObject("c", p);
  EXPECT_EQ(b->siblingIndex(), 1);
  // The order goes from a, b, c to c, a, b. Once a is detached below, it is c, b, which leaves b
  // at index 1.
  c->setSiblingIndex(0);
  EXPECT_EQ(p->child(0), c);
  EXPECT_EQ(p->child(1), a);
  a->setParent(nullptr);
  EXPECT_EQ(p->childCount(), 2u);
  EXPECT_EQ(b->siblingIndex(), 1);
  p->setParent(b);  // a cycle is refused
  EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(ObjectsTest, TransformsComposeThroughParents) {
  GameObject* p = engine.createObject("p");
  p->setPosition({10, 0});
  p->setLocalScale({-1, 1});  // mirrored
  GameObject* c = engine.createObject("c", p);
  c->setLocalPosition({2, 1});
  // The parent's scale is applied before its position: (2, 1) becomes (-2, 1), and adding (10, 0)
  // gives (8, 1).
  EXPECT_EQ(c->position(), Vec2(8, 1));
  EXPECT_EQ(c->right(), Vec2(-1, 0));
  c->setPosition({0, 0});
  // Setting a world position runs the same path backwards: (0 - 10) / -1 = 10.
  EXPECT_EQ(c->localPosition(), Vec2(10, 0));
  c->setParent(nullptr);
  EXPECT_EQ(c->position(), Vec2(0, 0)) << "reparenting keeps the world position";

  p->transform().localRotation = 90;
  // The mirror is taken off so that the next check depends on rotation and position alone.
  p->setLocalScale({1, 1});
  GameObject* d = engine.createObject("d", p);
  d->setLocalPosition({1, 0});
  // A turn of 90 degrees takes (1, 0) to (0, 1), and the parent's position makes it (10, 1). The
  // tolerance covers rounding in the rotation.
  EXPECT_NEAR(d->position().x, 10, 1e-5);
  EXPECT_NEAR(d->position().y, 1, 1e-5);
}

TEST_F(ObjectsTest, LayerIsClampedAndSetRecursively) {
  GameObject* p = engine.createObject("p");
  GameObject* c = engine.createObject("c", p);
  p->setLayerRecursively(9);
  EXPECT_EQ(c->layer(), 9);
  p->setLayer(40);
  // 15 is the highest layer, so 40 ends there instead of being refused or wrapped round.
  EXPECT_EQ(p->layer(), 15);
}

TEST_F(ObjectsTest, ObjectsMarkedToSurviveKeepThroughSceneChanges) {
  engine.defineScene("Next", [] { return [](Engine& e) { e.createObject("fresh"); }; });
  ObjectRef keep = engine.createObject("cloud");
  ObjectRef keepChild = engine.createObject("puff", keep.get());
  ObjectRef drop = engine.createObject("stage");
  engine.dontDestroyOnLoad(keepChild.get());  // moves the whole root
  engine.loadScene("Next");
  engine.step(0);
  EXPECT_TRUE(keep);
  EXPECT_TRUE(keepChild);
  EXPECT_FALSE(drop);
  EXPECT_NE(engine.find("fresh"), nullptr);
  // Surviving means living in a separate persistent scene, which a scene change does not clear.
  EXPECT_EQ(&keep->scene(), &engine.persistentScene());
}

TEST_F(ObjectsTest, TemplatesAwakeAfterTheirTreeIsBuilt) {
  engine.defineTemplate("Pair", [](Engine& e, GameObject* parent) {
    GameObject* root = e.createObject("Pair", parent);
    auto* r = root->addComponent<Recorder>();
    r->label = "root";
    EXPECT_TRUE(Recorder::sink->empty()) << "no awake while the tree is being built";
    GameObject* child = e.createObject("Child", root);
    child->addComponent<Recorder>()->label = "child";
    return root;
  });
  GameObject* made = engine.instantiate("Pair", {3, 4});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->position(), Vec2(3, 4));
  // Hooks go object by object, root first, with awake and enable paired. The labels set inside the
  // template function already show, since no hook ran before it returned.
  EXPECT_EQ(journal, (std::vector<std::string>{"root:awake", "root:enable", "child:awake", "child:enable"}));

  log::Capture capture;
  EXPECT_EQ(engine.instantiate("Nope", {0, 0}), nullptr);
  EXPECT_TRUE(capture.contains("unknown template \"Nope\""));
}

TEST_F(ObjectsTest, ComponentsAddedDuringUpdateStartNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void update() override {
      // Without this guard a further Recorder would be added on each frame, and the second journal
      // would hold entries from two of them.
      if (done) return;
      done = true;
      gameObject().addComponent<Recorder>();
    }
  };
  engine.createObject("s")->addComponent<Spawner>();
  engine.step(0);
  // The late phase of this same frame follows update, yet the new component gets no late call: it
  // joins the loop from the next frame, beginning with start.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable"}));
  journal.clear();
  engine.step(0);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:start", "r:fixed", "r:update", "r:late"}));
}

}  // namespace

namespace {

// Leaves a puff behind when it goes, as effects do.
struct LeavesAPuff : eng::Component {
  // The puff carries the same component, so destroying it makes another one. Clearing a scene that
  // holds one would never finish without a limit in the engine.
  void onDestroy() override { engine().createObject("puff")->addComponent<LeavesAPuff>(); }
};

TEST(SceneChangeTest, ObjectsMadeWhileTheOldSceneIsClearedGoWithIt) {
  eng::Engine engine;
  engine.defineScene("Next", [] { return eng::SceneBuilder{}; });
  eng::Ref<LeavesAPuff> bomb = engine.createObject("bomb")->addComponent<LeavesAPuff>();
  eng::log::Capture capture;
  engine.loadScene("Next");
  engine.step(0.016);
  EXPECT_TRUE(engine.scene().objects().empty());
  EXPECT_FALSE(bomb);
  EXPECT_EQ(engine.find("puff"), nullptr) << "no puff outlives its scene";
  EXPECT_TRUE(capture.contains("objects keep making objects")) << "a chain that never ends is cut off";
}

}  // namespace
