/*
 * Follows an exit sign from hidden to shown to used, and on to the stage load that its touch
 * starts. A sign that waits for targets stays hidden and untouchable until they are all gone; one
 * that does not is visible at once. The tests drive it by destroying targets and moving the knight
 * on and off it, then read the sign's own flags, the run tally and the stage manager.
 */
#include <array>

#include "engine/app/TiledStage.h"
#include "engine/data/TiledMap.h"
#include "engine/render/TextMesh.h"
#include "game/core/RunTally.h"
#include "game/flow/SignFunction.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/Files.h"

namespace flowtest {
namespace {

using game::SignFunction;

// The play scene's first stage with the knight standing at the origin, and exit signs made from
// the game's template a few units away from him.
class ExitSignTest : public FlowTest {
 protected:
  ExitSignTest() { open("inGame"); }

  static constexpr eng::Vec2 kSignPlace{4, 1};

  // The fields are filled in before the caller's next step, so the sign's first update already
  // sees its targets. The knight stands at the origin, 4 units away, and does not touch it by
  // accident.
  SignFunction& sign(int next, bool showIfDefeat, std::vector<eng::ObjectRef> targets = {}) {
    eng::GameObject* made = engine().instantiate("ExitSign", kSignPlace);
    auto* sign = made->getComponent<SignFunction>();
    sign->NextStageNumber = next;
    sign->ShowIfDefeat = showIfDefeat;
    sign->Target = std::move(targets);
    return *sign;
  }
  eng::GameObject& player() { return *engine().findWithTag("Player"); }
  void walkOnto(const SignFunction& s) { player().setPosition(s.gameObject().position()); }
  void walkAway() { player().setPosition({-4, 1}); }
  // Not the negation of hidden(): a sign with only some of its sprite, collider and particles
  // switched fails both, so a half-finished change is caught either way.
  bool shows(const SignFunction& s) { return s.spRen->enabled() && s.col->enabled() && s.particle->isPlaying(); }
  bool hidden(const SignFunction& s) { return !s.spRen->enabled() && !s.col->enabled() && !s.particle->isPlaying(); }
  game::RunTally& tally() { return *engine().get<game::RunTally>(); }
  /// Steps for the seconds given and counts how often a new stage instance was placed.
  int stagesPlacedWithin(double seconds) {
    // The stage's slot id is compared after every step, so a load counts in the frame in which the
    // new instance replaces the old one. Comparing only the stage number would miss a second load
    // of the same stage.
    int placed = 0;
    eng::SlotId shown = manager().currentlyStage.id();
    const double end = engine().time().time() + seconds;
    while (engine().time().time() < end) {
      game.step();
      if (manager().currentlyStage.id() != shown) ++placed;
      shown = manager().currentlyStage.id();
    }
    return placed;
  }
};

TEST_F(ExitSignTest, AHiddenSignShowsOnlyOnceItsThirdTargetIsGoneAndSoundsOnce) {
  std::array<eng::ObjectRef, 3> targets;
  for (eng::ObjectRef& target : targets) target = engine().createObject("slime");
  SignFunction& exit = sign(2, true, {targets.begin(), targets.end()});
  eng::GameObject* lamp = engine().createObject("lamp");
  exit.other = {lamp};
  const eng::AudioClipPtr opening = exit.opensound;
  game.step();
  EXPECT_TRUE(hidden(exit));
  EXPECT_FALSE(lamp->activeSelf()) << "the extra objects hide with the sign";
  EXPECT_EQ(tally().signsShown, 0);

  // The knight stays on this spot for the rest of the test, so the touch further down comes from
  // the sign appearing under him, not from a new step onto it.
  walkOnto(exit);
  game.stepSeconds(0.5);
  EXPECT_FALSE(exit.used()) << "a hidden sign cannot be touched";
  engine().destroy(targets[0].get());
  engine().destroy(targets[1].get());
  game.stepSeconds(0.5);
  EXPECT_TRUE(hidden(exit)) << "one target is left";
  EXPECT_FALSE(exit.used());

  engine().destroy(targets[2].get());
  // The half second counted here includes the frame in which the sign notices that its last target
  // is gone, so the sound must be awaited from this point and not after a separate step.
  EXPECT_EQ(playsOf(opening, 0.5), 1);
  EXPECT_TRUE(exit.revealed());
  EXPECT_TRUE(shows(exit));
  EXPECT_TRUE(lamp->activeSelf());
  EXPECT_TRUE(exit.used()) << "the knight standing on it touches it as it shows";
  EXPECT_EQ(playsOf(opening, 1), 0) << "the opening sound is queued once";
  EXPECT_EQ(tally().signsShown, 1);
  waitForLoad();
  EXPECT_EQ(manager().currentStage(), 2);
}

TEST_F(ExitSignTest, WithoutTargetsAHiddenSignShowsOnItsFirstUpdate) {
  // An empty target list counts as all targets gone, so the sign does not stay hidden for good.
  SignFunction& exit = sign(1, true);
  game.step(2);
  EXPECT_TRUE(exit.revealed());
  EXPECT_TRUE(shows(exit));
}

TEST_F(ExitSignTest, AUsedSignIgnoresEveryLaterTouchWhileTheStageLoads) {
  SignFunction& exit = sign(1, false);
  game.step();
  EXPECT_EQ(tally().signsShown, 1) << "a sign visible from the start counts as shown";
  EXPECT_TRUE(exit.spRen->enabled() && exit.col->enabled()) << "visible from the start";
  walkOnto(exit);
  game.step(2);
  ASSERT_TRUE(exit.used());
  // The fade out takes a second: the knight steps off and on again, twice, before the sweep.
  for (int i = 0; i < 2; ++i) {
    // Two rounds of 0.15 s off and 0.15 s on take 0.6 s, which fits within the one second fade, so
    // both new touches fall while the load is still pending.
    walkAway();
    game.stepSeconds(0.15);
    walkOnto(exit);
    game.stepSeconds(0.15);
  }
  // Four seconds outlast the fade and the load, so a second load queued by a later touch would
  // show up in the count.
  EXPECT_EQ(stagesPlacedWithin(4), 1) << "one load, not one per touch";
  EXPECT_EQ(manager().currentStage(), 1);
  EXPECT_EQ(tally().signsUsed, 1);
}

TEST_F(ExitSignTest, OnlyASignBackToTheHubKeepsItsBalloon) {
  // The same steps run for both kinds of sign; only the balloon's fate differs, as the stage sign
  // loses it in its first frame.
  for (int next : {SignFunction::kToHub, 1}) {
    SCOPED_TRACE(next);
    eng::ObjectRef target = engine().createObject("boss");
    SignFunction& exit = sign(next, true, {target});
    auto* balloon = engine().createObject("Balloon", &exit.gameObject())->addComponent<eng::TextMesh>();
    exit.talk = balloon;
    game.step();
    const bool kept = next == SignFunction::kToHub;
    // The reference itself is tested first, because the balloon's enabled state may only be read
    // while the balloon exists.
    ASSERT_EQ(bool(exit.talk), kept);
    if (kept) {
      EXPECT_FALSE(exit.talk->enabled()) << "hidden with the sign";
    }
    engine().destroy(target.get());
    game.step(2);
    ASSERT_EQ(bool(exit.talk), kept);
    if (kept) {
      EXPECT_TRUE(exit.talk->enabled()) << "shown with the sign";
    }
    // Removed before the next round, so that only one test sign stands at that place at a time.
    engine().destroy(&exit.gameObject());
    game.step();
  }
}

// A stage map as the designers write one: the sign names the two crates it waits for.
constexpr const char* kSignMap = R"({
  "width": 8, "height": 4, "tilewidth": 16, "tileheight": 16, "orientation": "orthogonal",
  "layers": [{"name": "objects", "type": "objectgroup", "objects": [
    {"id": 1, "type": "ExitSign", "x": 56, "y": 24, "width": 16, "height": 24,
     "properties": [{"name": "NextStageNumber", "type": "int", "value": 2},
                    {"name": "ShowIfDefeat", "type": "bool", "value": true},
                    {"name": "Target[0]", "type": "object", "value": 2},
                    {"name": "Target[1]", "type": "object", "value": 3}]},
    {"id": 2, "name": "left crate", "type": "SandboxCrate", "x": 100, "y": 8, "width": 16, "height": 16},
    {"id": 3, "name": "right crate", "type": "SandboxCrate", "x": 116, "y": 8, "width": 16, "height": 16}]}]})";

TEST_F(ExitSignTest, ASignPlacedInAMapWaitsForTheObjectsItsPropertiesName) {
  std::optional<eng::TiledMap> map =
      eng::loadTiledMap(eng::testing::writeFile(game.dataDir() / "signs.tmj", kSignMap));
  ASSERT_TRUE(map);
  eng::GameObject* stage = engine().createObject("Stage");
  stage->addComponent<eng::TiledStage>()->build(*map);
  // The search starts at the new stage object, since a search of the whole scene could return the
  // sign of the stage that open() loaded.
  auto* exit = stage->getComponentInChildren<SignFunction>();  // not the first stage's own sign
  ASSERT_NE(exit, nullptr);
  // The size is asserted before the list is indexed. Target[0] holds object id 2 in the map and
  // Target[1] id 3, so they resolve to the left and the right crate.
  ASSERT_EQ(exit->Target.size(), 2u);
  EXPECT_EQ(exit->Target[0]->name(), "left crate");
  EXPECT_EQ(exit->Target[1]->name(), "right crate");
  EXPECT_EQ(exit->NextStageNumber, 2);
  game.step(2);
  EXPECT_TRUE(hidden(*exit));
  for (const eng::ObjectRef& crate : exit->Target) engine().destroy(crate.get());
  game.step(2);
  EXPECT_TRUE(shows(*exit));
}

}  // namespace
}  // namespace flowtest
