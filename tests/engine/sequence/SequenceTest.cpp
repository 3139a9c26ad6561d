/*
 * Drives the engine frame by frame and checks what coroutine sequences, component messages, scene
 * loading, the game clock and seeded random numbers do. In the sequence tests, components record a
 * trace, a count or a time whenever their coroutine resumes, and the test compares that record
 * after a chosen number of frames. Their fixture fixes the frame time at 0.02 s, so a wait in
 * seconds becomes a whole number of frames and step's own argument can be 0. The later tests build
 * their own engine or clock and pass the durations in themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

struct Host : Component {
  std::vector<std::string> trace;
  bool flag = false;
  int steps = 0;

  // Goes through each kind of wait in turn and leaves a mark after each, so the last entry of the
  // trace tells which wait is holding the sequence.
  Sequence waits() {
    trace.push_back("begin");
    co_await nextFrame();
    trace.push_back("frame");
    co_await seconds(0.1);
    trace.push_back("seconds");
    co_await until([this] { return flag; });
    trace.push_back("until");
    // Awaiting another sequence holds this one until the inner one has finished.
    co_await inner();
    trace.push_back("end");
  }
  Sequence inner() {
    trace.push_back("inner");
    co_await nextFrame();
    trace.push_back("inner done");
  }
  // Never finishes by itself, so it ends only when something stops it. The count goes up before
  // each wait, hence once already at the start.
  Sequence counter() {
    for (;;) {
      ++steps;
      co_await nextFrame();
    }
  }
};

// Starts its sequence from its first update, as a weapon starts a strike, and keeps the game
// time of each of the sequence's steps.
struct Starter : Component {
  std::vector<double> at;
  void update() override {
    // run() records a time before its first wait, so the list is no longer empty at the next
    // update and no second sequence starts.
    if (at.empty()) startSequence(run());
  }
  Sequence run() {
    at.push_back(engine().time().time());
    co_await nextFrame();
    at.push_back(engine().time().time());
    co_await seconds(0.1);
    at.push_back(engine().time().time());
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  SequenceTest() {
    EngineConfig c;
    c.fixedFrameTime = 0.02;
    engine = std::make_unique<Engine>(c);
    object = engine->createObject("host");
    host = object->addComponent<Host>();
  }
  void frames(int n) {
    // No real time is passed in; the configured frame time moves the clock by 0.02 s per step.
    for (int i = 0; i < n; ++i) engine->step(0);
  }
  std::unique_ptr<Engine> engine;
  // Both pointers refer to things the engine holds and must not be used once the object is
  // destroyed.
  GameObject* object;
  Host* host;
};

TEST_F(SequenceTest, WaitsForFramesSecondsConditionsAndNestedSequences) {
  host->startSequence(host->waits());
  EXPECT_EQ(host->trace, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
  frames(1);
  EXPECT_EQ(host->trace.back(), "frame");
  // The 0.1 s wait began in the frame that wrote "frame". Four more frames make 0.08 s, and the
  // fifth completes it.
  frames(4);
  EXPECT_EQ(host->trace.back(), "frame") << "0.08 s of 0.1 s";
  frames(1);
  EXPECT_EQ(host->trace.back(), "seconds");
  // The flag is still false, so the sequence stays at its condition however many frames pass.
  frames(3);
  EXPECT_EQ(host->trace.back(), "seconds");
  host->flag = true;
  // In one frame the condition is met, "until" is written and the inner sequence runs to its own
  // wait; the next frame finishes the inner and the outer together.
  frames(1);
  EXPECT_EQ(host->trace.back(), "inner");
  frames(1);
  EXPECT_EQ(host->trace, (std::vector<std::string>{"begin", "frame", "seconds", "until", "inner", "inner done", "end"}));
  EXPECT_EQ(engine->scheduler().liveCount(), 0u);
}

TEST_F(SequenceTest, ASequenceStartedDuringAFrameWaitsFromThatFrame) {
  frames(3);  // the clock has moved on since the last tick
  const Starter* starter = object->addComponent<Starter>();
  frames(10);
  // An assertion, since the lines below index all three entries.
  ASSERT_EQ(starter->at.size(), 3u);
  EXPECT_NEAR(starter->at[1] - starter->at[0], 0.02, 1e-9) << "the next frame, not the same one";
  EXPECT_NEAR(starter->at[2] - starter->at[1], 0.1, 1e-9);
}

TEST_F(SequenceTest, SecondsAreExactOverManySmallFrames) {
  EngineConfig c;
  c.fixedFrameTime = 1.0 / 60.0;
  Engine e(c);
  Host* h = e.createObject("h")->addComponent<Host>();
  // The host comes in as a parameter, not a capture: the lambda is a temporary that is gone after
  // this statement, while parameters are copied into the coroutine and live as long as it does.
  h->startSequence([](Host* self) -> Sequence {
    co_await seconds(1.0);
    self->trace.push_back("one second");
  }(h));
  // After 59 frames 0.983 s have passed. The sum of 60 rounded frame times may miss 1.0 by a hair,
  // and the wait must end all the same.
  for (int i = 0; i < 59; ++i) e.step(0);
  EXPECT_TRUE(h->trace.empty());
  e.step(0);
  EXPECT_EQ(h->trace.size(), 1u) << "60 frames of 1/60 s make one second despite rounding";
}

TEST_F(SequenceTest, StopWithTheirComponentOrObject) {
  host->startSequence(host->counter());
  frames(3);
  // One step when started and one in each of three frames.
  EXPECT_EQ(host->steps, 4);
  object->setActive(false);
  frames(3);
  object->setActive(true);
  frames(3);
  EXPECT_EQ(host->steps, 4) << "deactivation stops sequences for good";

  // Stopping does not bar the component from new sequences once it is active again.
  host->startSequence(host->counter());
  EXPECT_EQ(engine->scheduler().liveCount(), 1u);
  engine->destroy(object);
  frames(1);
  EXPECT_EQ(engine->scheduler().liveCount(), 0u);
}

TEST_F(SequenceTest, StoppingFromInsideItselfIsSafe) {
  struct SelfStopper : Component {
    int after = 0;
    Sequence run() {
      co_await nextFrame();
      // Both calls come while this coroutine is itself running, so its frame has to last until it
      // next suspends.
      engine().destroy(&gameObject());
      stopAllSequences();
      co_await nextFrame();
      ++after;
    }
  };
  auto* s = engine->createObject("s")->addComponent<SelfStopper>();
  // The reference turns false once the component is gone, which the raw pointer could not tell.
  Ref<SelfStopper> ref = s;
  s->startSequence(s->run());
  frames(3);
  EXPECT_FALSE(ref);
}

TEST_F(SequenceTest, NamedSequencesAndDelayedCalls) {
  int calls = 0;
  host->defineCall("LoadStartScene", [&] { ++calls; });
  host->defineSequence("Module", [this] { return host->counter(); });
  host->invoke("LoadStartScene", 0.1);
  host->startSequence("Module");
  // Four frames are 0.08 s of the 0.1 s delay; the fifth makes the call due.
  frames(4);
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_GT(host->steps, 0);

  log::Capture capture;
  host->invoke("Missing");
  host->startSequence("Missing");
  EXPECT_EQ(capture.count("no operation named \"Missing\""), 1u);
  EXPECT_EQ(capture.count("no sequence named \"Missing\""), 1u);
}

TEST_F(SequenceTest, SequencesStartedBySequencesRunNextTick) {
  struct Spawner : Component {
    int children = 0;
    Sequence child() {
      ++children;
      co_await nextFrame();
      ++children;
    }
    Sequence parent() {
      for (int i = 0; i < 3; ++i) {
        // Each child counts once on starting and once after its wait, so three children make 6.
        // Five frames leave room for the last one, started after two waits, to finish.
        startSequence(child());
        co_await nextFrame();
      }
    }
  };
  auto* s = engine->createObject("s")->addComponent<Spawner>();
  s->startSequence(s->parent());
  frames(5);
  EXPECT_EQ(s->children, 6);
  EXPECT_EQ(engine->scheduler().liveCount(), 0u);
}

// ---- named messages ------------------------------------------------------------------

struct Listener : Component {
  // Not owned, and it must be set before a message arrives, because the handlers write through it
  // unchecked.
  std::vector<std::string>* heard = nullptr;
  void KnockBack(Vec2 push) override { heard->push_back(gameObject().name() + " knock " + std::to_string(push.x)); }
  void Damaged() override { heard->push_back(gameObject().name() + " damaged"); }
};

TEST(MessageTest, ReachTheObjectOrItsDescendants) {
  Engine engine;
  std::vector<std::string> heard;
  GameObject* enemy = engine.createObject("enemy");
  GameObject* part = engine.createObject("part", enemy);
  GameObject* hidden = engine.createObject("hidden", enemy);
  hidden->setActive(false);
  for (GameObject* o : {enemy, part, hidden}) o->addComponent<Listener>()->heard = &heard;

  // Sending reaches only the object itself; the broadcast below also reaches its descendants but
  // passes over the inactive one.
  enemy->sendMessage(&Component::KnockBack, Vec2{2, 0});
  EXPECT_EQ(heard, (std::vector<std::string>{"enemy knock 2.000000"}));
  heard.clear();
  enemy->broadcastMessage(&Component::Damaged);
  EXPECT_EQ(heard, (std::vector<std::string>{"enemy damaged", "part damaged"}));

  GameObject* silent = engine.createObject("silent");
  silent->sendMessage(&Component::Dying);  // no receiver is fine
  silent->broadcastMessage(&Component::Additional);
}

// ---- scenes ------------------------------------------------------------------------------

TEST(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  Engine engine;
  // The scene comes in two stages: the outer lambda returns a builder, and "hub" exists only once
  // that builder runs.
  engine.defineScene("Start", [] { return [](Engine& e) { e.createObject("hub"); }; });
  auto load = engine.loadSceneAsync("Start");
  load->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(load->progress(), 0.0f);
  // More steps do not help: progress holds at 0.9 and the scene stays unbuilt until activation is
  // allowed.
  for (int i = 0; i < 5; ++i) engine.step(0.016);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(engine.find("hub"), nullptr);
  load->allowSceneActivation = true;
  engine.step(0.016);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(engine.scene().name(), "Start");
  EXPECT_NE(engine.find("hub"), nullptr);
}

TEST(SceneTest, UnknownSceneIsLoggedAndLeavesTheCurrentOne) {
  Engine engine;
  ObjectRef stays = engine.createObject("stays");
  log::Capture capture;
  engine.loadScene("Nowhere");
  auto load = engine.loadSceneAsync("Nowhere");
  engine.step(0.016);
  EXPECT_TRUE(stays);
  EXPECT_TRUE(load->isDone()) << "a waiting caller is not kept waiting for ever";
  // One line from each of the two load calls.
  EXPECT_EQ(capture.count("unknown scene \"Nowhere\""), 2u);
}

// ---- time and random -------------------------------------------------------------------

TEST(TimeTest, AccumulatorRunsTheStepsTheFrameNeedsAndIsCapped) {
  struct Case {
    double frame;
    int frames;
    int expectedSteps;
  };
  // The fixed step is 0.02 s. Frames of 0.05 s hold 2.5 steps each, so the remainder must carry
  // over to give 10 steps in four frames. A single 2 s frame would need 100 steps and is capped at
  // 5.
  for (Case c : {Case{0.02, 10, 10}, Case{1.0 / 60.0, 60, 50}, Case{0.05, 4, 10}, Case{2.0, 1, 5}, Case{0.0, 3, 0}}) {
    GameTime t;
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += t.beginFrame(c.frame);
    EXPECT_EQ(steps, c.expectedSteps) << "frame time " << c.frame;
  }
  GameTime scaled;
  // The scale slows game time only: 0.04 s of real time become 0.02 s.
  scaled.setTimeScale(0.5);
  scaled.beginFrame(0.04);
  EXPECT_NEAR(scaled.time(), 0.02, 1e-12);
  EXPECT_NEAR(scaled.unscaledTime(), 0.04, 1e-12);
}

TEST(TimeTest, PausedEngineHoldsTimeAndResumesWithoutABurst) {
  Engine engine;
  struct Counter : Component {
    int steps = 0;
    void fixedUpdate() override { ++steps; }
  };
  auto* c = engine.createObject("c")->addComponent<Counter>();
  engine.step(0.02);
  int before = c->steps;
  double time = engine.time().time();
  engine.setPaused(true);
  for (int i = 0; i < 10; ++i) engine.step(0.1);
  // Compared exactly, since a paused clock must not move at all.
  EXPECT_EQ(engine.time().time(), time);
  engine.setPaused(false);
  engine.step(30.0);  // the wall clock ran on while away
  EXPECT_EQ(c->steps, before) << "no burst of physics steps on return";
  engine.step(0.02);
  EXPECT_EQ(c->steps, before + 1);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
  Random a(42), b(42), c(43);
  bool differs = false;
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int x = a.range(0, 3);
    // The second generator has to make the same draws in the same order, floats included, or the
    // two would drift apart.
    EXPECT_EQ(x, b.range(0, 3));
    EXPECT_GE(x, 0);
    // Whole numbers leave out the upper bound, so 0 to 3 gives 0, 1 or 2; the float check below
    // admits both ends.
    EXPECT_LT(x, 3);
    differs |= x != c.range(0, 3);
    float f = a.range(-1.0f, 1.0f);
    EXPECT_EQ(f, b.range(-1.0f, 1.0f));
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    sawLow |= x == 0;
    sawHigh |= x == 2;
  }
  EXPECT_TRUE(differs);
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.range(5, 5), 5) << "an empty range answers its start";
}

}  // namespace
